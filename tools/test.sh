#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
# unit and scripted headless tests, the scene checker, the level replays and a short pass of
# every benchmark (so that none rots).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEMBERFROST_WERROR=ON >/dev/null
cmake --build build/test -j "$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# Every scene of the scene list must load, with its references and required fields set.
./build/test/emberfrost --check-scenes
if [ -x build/test/emberfrost_bench ]; then
  ./build/test/emberfrost_bench --benchmark_min_time=0.01 >/dev/null
fi
echo "All tests passed."
