#!/usr/bin/env bash
# Regenerates every SVG of the game from the drawing scripts in tools/art/, then exports the PNGs
# that other programs need: the stone tileset at 1x for the Tiled editor.
# Needs python3 and rsvg-convert (Debian package librsvg2-bin; the game itself does not need it).
#   tools/render-art.sh            regenerate the SVGs and the PNG
#   tools/render-art.sh --png-only only export the PNG from the SVG as it is
set -euo pipefail
cd "$(dirname "$0")/.."

command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
}
if [ "${1:-}" != "--png-only" ]; then
  python3 tools/art/make_art.py
fi
rsvg-convert --format=png assets/tilesets/stone.svg -o assets/tilesets/stone.png
echo "assets/tilesets/stone.png: $(od -An -tu1 -j16 -N8 assets/tilesets/stone.png |
  awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
