#!/usr/bin/env bash
# Regenerates every SVG of the game from the drawing scripts in tools/art/, then exports the PNGs
# that other programs need: the stone tileset at 1x for the Tiled editor, and the menu's full-screen
# backdrop at 1920 x 1080 for the game, which would take too long to rasterise at start-up (a JPEG:
# a third of a PNG's bytes, for the browser's download).
# Needs python3, rsvg-convert, pngtopnm and cjpeg (Debian packages librsvg2-bin, netpbm and
# libjpeg-turbo-progs; the game itself needs none of them).
#   tools/render-art.sh            regenerate the SVGs and the PNGs
#   tools/render-art.sh --png-only only export the PNGs from the SVGs as they are
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in rsvg-convert:librsvg2-bin pngtopnm:netpbm cjpeg:libjpeg-turbo-progs; do
  command -v "${tool%%:*}" >/dev/null || {
    echo "${tool%%:*} is missing: apt-get install ${tool#*:}" >&2
    exit 1
  }
done
if [ "${1:-}" != "--png-only" ]; then
  python3 tools/art/make_art.py
fi
rsvg-convert --format=png assets/tilesets/stone.svg -o assets/tilesets/stone.png
rsvg-convert --format=png -w 1920 -h 1080 assets/ui/menu/background.svg | pngtopnm |
  cjpeg -quality 80 -optimize >assets/ui/menu/background.jpg
echo "assets/tilesets/stone.png: $(od -An -tu1 -j16 -N8 assets/tilesets/stone.png |
  awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
