#!/bin/sh
# Runs every benchmark of a build folder and prints its figures.
set -eu
build="${1:-build}"
status=0
for program in "$build"/bench/bench_*; do
    # Only programs: the build also leaves folders such as bench_render_autogen here.
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_counters_tabular=true || status=1
done
exit $status
