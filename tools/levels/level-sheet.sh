#!/usr/bin/env bash
# Screenshots every level of the scene table headless, a moment after it starts, and draws them
# onto one contact sheet, docs/screenshots/levels.png, labelled by build index and name.
#   tools/levels/level-sheet.sh [out.png]
# The game is build/test/emberfrost (or $EMBERFROST_BIN).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$repo/docs/screenshots/levels.png}
game=${EMBERFROST_BIN:-$repo/build/test/emberfrost}
[ -x "$game" ] || { echo "no game binary at $game: build it first" >&2; exit 1; }

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
mapfile -t levels < <(python3 -c '
import json, sys
for s in json.load(open(sys.argv[1])):
    if s["file"].startswith("scenes/levels/"):
        print("%02d-%s" % (s["index"], s["name"]))
' "$repo/assets/scenes/scenes.json")
[ ${#levels[@]} -gt 0 ] || { echo "no levels in the scene table" >&2; exit 1; }

files=()
for level in "${levels[@]}"; do
  shot="$shots/$level.png"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$game" --headless --scene "${level#*-}" --frames 30 \
    --data-dir "$shots/data" --screenshot "$shot" >/dev/null 2>"$shots/log" || { cat "$shots/log" >&2; exit 1; }
  files+=("$shot")
done
mkdir -p "$(dirname "$out")"
"$repo/tools/contact-sheet.sh" -c 5 -s 320 "$out" "${files[@]}"
