#!/usr/bin/env bash
# Whole-process timing of the application shell (not part of ctest):
#  - start to the first shown window with a database of 200,000 measurements,
#    against a bare Qt program that shows an empty QMainWindow: at most 1.5 times;
#  - saving that database, against copying the file with cp and syncing it:
#    at most twice.
# Usage: bench/shell/shell_timing.sh [build folder] [runs]
# Measure on a real display (an X server or Xvfb with DISPLAY set): on the
# offscreen platform an empty window never sets up its fonts, so the bare
# program skips work that every real start does and the ratio says little.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -n "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
else
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$work/run"
mkdir -p "$work/prog/db"
db="$work/prog/db/Korvanex.mdb"
"$build/bench/bench_make_database" "$db" 200000
echo "database: $(du -h "$db" | cut -f1) with 200,000 measurements"

now_us() { date +%s%6N; }

# Median of the values on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# From the launch of a probe to the time it prints once its window is shown.
shown_us() {
    local start shown
    start=$(now_us)
    shown=$("$@" 2>/dev/null | tail -n 1)
    echo $((shown - start))
}

# Wall time of one run of the command, in microseconds.
wall_us() {
    local start end
    start=$(now_us)
    "$@" >/dev/null 2>&1
    end=$(now_us)
    echo $((end - start))
}

repeat() {
    local i
    for ((i = 0; i < runs; i++)); do "$@"; done | median
}

bare() { shown_us "$build/bench/bench_bare_window"; }
# Every start makes its working copy anew, as after a normal end.
start() {
    rm -f "$work/prog/db/temp.mdb"
    shown_us "$build/bench/bench_startup" "$work/prog/"
}
save() { "$build/bench/bench_save" "$work/prog/"; }
copy() {
    rm -f "$work/copy.mdb"
    wall_us sh -c 'cp "$1" "$2" && sync "$2"' sh "$db" "$work/copy.mdb"
}

bare_us=$(repeat bare)
start_us=$(repeat start)
save_us=$(repeat save)
copy_us=$(repeat copy)

verdict=0
check() { # name value limit
    if (( $2 <= $3 )); then echo "PASS $1: $2 us (limit $3 us)"; else echo "FAIL $1: $2 us (limit $3 us)"; verdict=1; fi
}
echo "bare window: $bare_us us, cp + sync: $copy_us us (medians of $runs runs)"
check "start to first shown window" "$start_us" $((bare_us * 3 / 2))
check "save" "$save_us" $((copy_us * 2))
exit $verdict
