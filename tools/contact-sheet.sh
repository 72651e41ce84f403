#!/usr/bin/env bash
# Draws many images onto one PNG, each scaled to fit a labelled cell over a checkerboard, to look
# the art over at a glance. Not an asset: write it somewhere outside assets/.
#   tools/contact-sheet.sh sheet.png                 every SVG under assets/
#   tools/contact-sheet.sh sheet.png a.svg b.png ...  just these images
# Options (before the output file): -c COLUMNS (default 8), -s CELL_PIXELS (default 160).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

columns=8
cell=160
while getopts "c:s:" opt; do
  case $opt in
    c) columns=$OPTARG ;;
    s) cell=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-c columns] [-s cell] out.png [images...]" >&2; exit 2; }
out=$1
shift
if [ $# -eq 0 ]; then
  mapfile -t files < <(cd "$repo" && find assets -name '*.svg' | sort | sed "s|^|$repo/|")
else
  files=("$@")
fi
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }

label=14
rows=$(( (${#files[@]} + columns - 1) / columns ))
width=$(( columns * cell ))
height=$(( rows * (cell + label) ))
sheet=$(mktemp --suffix=.svg)
trap 'rm -f "$sheet"' EXIT

size_of() {  # prints "width height" of an SVG or PNG
  case $1 in
    *.svg) sed -n 's/.*<svg[^>]* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1 \2/p' "$1" | head -n1 ;;
    *.png) od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}' ;;
  esac
}

{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"$width\" height=\"$height\">"
  echo '<defs><pattern id="check" width="16" height="16" patternUnits="userSpaceOnUse">'
  echo '<rect width="16" height="16" fill="#8c8c96"/><rect width="8" height="8" fill="#a6a6b0"/><rect x="8" y="8" width="8" height="8" fill="#a6a6b0"/></pattern></defs>'
  echo "<rect width=\"$width\" height=\"$height\" fill=\"#202024\"/>"
  i=0
  for f in "${files[@]}"; do
    x=$(( (i % columns) * cell ))
    y=$(( (i / columns) * (cell + label) ))
    read -r w h < <(size_of "$f")
    mime="image/svg+xml"; [[ $f == *.png ]] && mime="image/png"
    fit=$(( cell - 8 ))
    # Scale to fit the cell, keeping the aspect ratio.
    read -r dw dh < <(awk -v w="$w" -v h="$h" -v f="$fit" 'BEGIN { s = f / (w > h ? w : h); printf "%d %d\n", w * s, h * s }')
    dx=$(( x + (cell - dw) / 2 ))
    dy=$(( y + (cell - dh) / 2 ))
    echo "<rect x=\"$((x + 2))\" y=\"$((y + 2))\" width=\"$((cell - 4))\" height=\"$((cell - 4))\" fill=\"url(#check)\"/>"
    echo "<image x=\"$dx\" y=\"$dy\" width=\"$dw\" height=\"$dh\" preserveAspectRatio=\"xMidYMid meet\" xlink:href=\"data:$mime;base64,$(base64 -w0 "$f")\"/>"
    name=${f#"$repo"/assets/}
    [[ $name == /* ]] && name=$(basename "$f" | sed 's/\.[^.]*$//')  # an image from elsewhere: its own name
    echo "<text x=\"$((x + cell / 2))\" y=\"$((y + cell + 11))\" font-family=\"sans-serif\" font-size=\"10\" fill=\"#e8e8e8\" text-anchor=\"middle\">${name}</text>"
    i=$((i + 1))
  done
  echo "</svg>"
} > "$sheet"
rsvg-convert "$sheet" -o "$out"
echo "$out: ${#files[@]} images"
