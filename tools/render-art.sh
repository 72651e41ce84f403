#!/usr/bin/env bash
# Regenerates every SVG of the game from the drawing scripts in tools/art/, then exports the PNGs
# that other programs need: the stone tileset at 1x for the Tiled editor, and the menu's full-screen
# backdrop at 1920 x 1080 for the game, which would take too long to rasterise at start-up.
# Needs python3 and rsvg-convert (Debian package librsvg2-bin; the game itself does not need it).
#   tools/render-art.sh            regenerate the SVGs and the PNGs
#   tools/render-art.sh --png-only only export the PNGs from the SVGs as they are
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
rsvg-convert --format=png -w 1920 -h 1080 assets/ui/menu/background.svg -o assets/ui/menu/background.png
echo "assets/tilesets/stone.png: $(od -An -tu1 -j16 -N8 assets/tilesets/stone.png |
  awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
