#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
# Extra arguments go to the game (e.g. --scene EasyModelv1, --fullscreen, --headless ...).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DEMBERFROST_TESTS=OFF -DEMBERFROST_BENCH=OFF >/dev/null
cmake --build build/release --target emberfrost -j "$(nproc)"
exec ./build/release/emberfrost "$@"
