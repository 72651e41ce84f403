#!/usr/bin/env bash
# Builds every fuzz target (tests/fuzz/fuzz_*.cc) in the instrumented build (tools/sanitized-build.sh),
# then for each target: runs every input it ever crashed on (tests/fuzz/regressions/<target>/,
# each must pass now) and fuzzes for SECONDS (default 5) from its kept corpus
# (tests/fuzz/corpus/<target>/), with its dictionary (tests/fuzz/<target>.dict) when there is one.
# New inputs land in a scratch folder, crashes in build/sanitize/crashes/; docs/fuzzing.md says how to
# keep them.
#
#   bash tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cc; do targets+=("$(basename "$src" .cc)"); done
fi

bash tools/sanitized-build.sh "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build/sanitize/crashes
for target in "${targets[@]}"; do
  binary=build/sanitize/$target
  regressions=tests/fuzz/regressions/$target
  if compgen -G "$regressions/*" >/dev/null; then
    "$binary" "$regressions"/* 2>build/sanitize/$target.regressions.log ||
      { cat build/sanitize/$target.regressions.log; echo "$target: a regression input fails again"; exit 1; }
  fi
  scratch=$(mktemp -d)
  dict=()
  [ -f "tests/fuzz/$target.dict" ] && dict=("-dict=tests/fuzz/$target.dict")
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/sanitize/crashes/$target-" "${dict[@]}" "$scratch" "tests/fuzz/corpus/$target" \
      2>build/sanitize/$target.log; then
    tail -n 60 build/sanitize/$target.log
    echo "$target: the fuzzer found a fault; the input is in build/sanitize/crashes/"
    rm -rf "$scratch"
    exit 1
  fi
  echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' build/sanitize/$target.log | grep -o '[0-9]*$') runs," \
       "$(grep -o 'cov: [0-9]*' build/sanitize/$target.log | tail -n 1) points covered, no fault"
  rm -rf "$scratch"
done
