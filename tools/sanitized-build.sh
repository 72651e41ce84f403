#!/usr/bin/env bash
# Builds build/sanitize, the one instrumented build: clang with the address and undefined-behaviour
# sanitizers and libFuzzer's coverage, holding the tests and every fuzz target (tools/fuzz.sh), so
# the engine and the game are compiled for both once.
#
#   bash tools/sanitized-build.sh [TARGET...]     everything, or only the targets named
set -euo pipefail
cd "$(dirname "$0")/.."
# A folder configured for another compiler cannot switch to clang in place.
if [ -f build/sanitize/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' build/sanitize/CMakeCache.txt; then
  rm -rf build/sanitize
fi
CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DEMBERFROST_SANITIZE=ON -DEMBERFROST_FUZZ=ON -DEMBERFROST_BENCH=OFF -DEMBERFROST_UNITY=ON >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
# Clang warns where GCC does not; the warnings build checks the code, this build only runs it.
if ! cmake --build build/sanitize -j "$(nproc)" "${targets[@]}" >build/sanitize/build.log 2>&1; then
  grep -E "error|Error" build/sanitize/build.log | head -n 40
  echo "the sanitized build failed (build/sanitize/build.log)"
  exit 1
fi
