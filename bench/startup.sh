#!/usr/bin/env bash
# Start-up cost: time from process start to the first presented frame, and peak resident memory,
# for a simple scene through the engine, for the game started as a player starts it up to the main
# menu's first interactive frame (splash included), and for a bare SDL window that only clears, all
# from the benchmark binary (so all pay the same program loading). Runs under Xvfb when no display
# is set.
#   bash bench/startup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
bin="$build/emberfrost_bench"
[ -x "$bin" ] || { echo "no $bin: build first" >&2; exit 1; }
runs=5

measure() { # mode -> "seconds kilobytes" of the fastest run
    local best_s="" best_kb=""
    for _ in $(seq "$runs"); do
        local out
        out=$( { /usr/bin/time -f 'TIME %e %M' "$bin" --first-frame="$1" >/dev/null; } 2>&1 | grep '^TIME')
        local s kb
        s=$(echo "$out" | awk '{print $2}')
        kb=$(echo "$out" | awk '{print $3}')
        if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN{exit !(a<b)}'; then best_s=$s; fi
        if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
    done
    echo "$best_s $best_kb"
}

ratio() { # name seconds kilobytes bare-seconds bare-kilobytes
    awk -v m="$1" -v es="$2" -v ek="$3" -v bs="$4" -v bk="$5" \
        'BEGIN { printf "%s / bare: time %.2fx, memory %.2fx\n", m, es / (bs > 0 ? bs : 0.01), ek / bk }'
}

report() {
    read -r bare_s bare_kb < <(measure bare)
    read -r eng_s eng_kb < <(measure engine)
    read -r menu_s menu_kb < <(measure menu)
    printf '%-8s %8s %10s\n' "" "seconds" "peak RSS"
    printf '%-8s %8s %8d MB\n' bare "$bare_s" "$((bare_kb / 1024))"
    printf '%-8s %8s %8d MB\n' engine "$eng_s" "$((eng_kb / 1024))"
    printf '%-8s %8s %8d MB\n' menu "$menu_s" "$((menu_kb / 1024))"
    ratio engine "$eng_s" "$eng_kb" "$bare_s" "$bare_kb"
    ratio menu "$menu_s" "$menu_kb" "$bare_s" "$bare_kb"
}

if [ -n "${DISPLAY:-}" ] || [ "${SDL_VIDEODRIVER:-}" = dummy ]; then
    report
else
    command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run (apt-get install xvfb)" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build"
fi
