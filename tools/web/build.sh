#!/usr/bin/env bash
# Builds the game for the browser into build/web/: emberfrost.js, .wasm and .data beside the page.
#   bash tools/web/build.sh             build
#   bash tools/web/build.sh --serve     build, then serve it on http://127.0.0.1:8080/ (--port N)
# The libraries are built from Debian's source packages the first time (tools/web/libs.sh) and
# kept in the user's cache folder; later builds compile only the game.
set -euo pipefail
cd "$(dirname "$0")/../.."
serve=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: tools/web/build.sh [--serve [--port N]]" >&2; exit 2 ;;
  esac
  shift
done

bash tools/install-deps.sh
# Emscripten's optimiser runs on node with Debian's JavaScript modules (acorn, terser).
export NODE_PATH=/usr/share/nodejs
export EMBERFROST_JOBS="${EMBERFROST_JOBS:-$(nproc)}"

bash tools/web/libs.sh build/web-libs
mapfile -t libraries <build/web-libs/prefixes.txt
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DEMBERFROST_WEB_OUTPUT="$PWD/build/web" "${libraries[@]}" >build/web-libs/game-configure.log 2>&1 ||
  { cat build/web-libs/game-configure.log >&2; exit 1; }
cmake --build build/web-build -j "$EMBERFROST_JOBS"
echo "Built build/web/ ($(du -ch build/web/emberfrost.{wasm,js,data} | tail -n1 | cut -f1) of game and data)"

if [ "$serve" = 1 ]; then
  exec python3 tools/web/serve.py build/web --port "$port"
fi
