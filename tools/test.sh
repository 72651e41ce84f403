#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
# unit and scripted headless tests, the scene checker, the level replays and a short pass of
# every benchmark (so that none rots), the browser build played in headless Chromium; then the
# tests again in a build with the address and undefined-behaviour sanitizers, the threaded
# services' tests under the thread sanitizer, and a short run of every fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEMBERFROST_WERROR=ON -DEMBERFROST_UNITY=ON >/dev/null
cmake --build build/test -j "$jobs"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j "$jobs"
# Every scene of the scene list must load, with its references and required fields set.
./build/test/emberfrost --check-scenes
if [ -x build/test/emberfrost_bench ]; then
  ./build/test/emberfrost_bench --benchmark_min_time=0.01 >/dev/null
fi

# The browser build: compiled (its libraries come from the cache after the first time) and
# played in headless Chromium, which wins the first easy level and reloads the page.
bash tools/web/build.sh
ctest --test-dir build/web-build --output-on-failure

# Memory and undefined-behaviour faults that a passing run can hide: the tests again in the
# instrumented build, which also holds the fuzz targets. Leak checks are left out: they need
# ptrace, which some machines refuse.
bash tools/sanitized-build.sh
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
# Data races where other threads hand callbacks to the game loop: those tests alone, under the
# thread sanitizer (a small build of a few files).
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DEMBERFROST_THREAD_SANITIZE=ON >/dev/null
cmake --build build/tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --test-dir build/tsan --output-on-failure -j "$jobs"

# A few seconds of every fuzzer over the instrumented loaders, after every crash they ever found.
bash tools/fuzz.sh 4
echo "All tests passed."
