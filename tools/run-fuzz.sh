#!/bin/sh
# Runs every fuzz target of a fuzz build for the given seconds each, one after the other, and
# fails when any of them finds a crash, a leak, an overflow, undefined behaviour or an input that
# takes longer than a second. Usage: tools/run-fuzz.sh [build-folder] [seconds] [subject...]
# (subjects such as projectfile or cpicture; all targets when none is named). FUZZ_TIMEOUT
# (seconds, default 1) is measured on the wall clock: on a machine crowded with other work a
# quick input can pass it, so raise it there and run what it reports again on its own.
# What a target finds is kept in <build-folder>/fuzz-artifacts; the inputs it learnt from in
# <build-folder>/fuzz-work/<subject>/found. The stored corpus (tests/fuzz/corpus) is only read.
set -eu
build="${1:-build-fuzz}"
seconds="${2:-60}"
shift $(($# < 2 ? $# : 2))
subjects="$*"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

# Seeds taken straight from the project's own files, beside the stored corpus.
seed_files() {
    case "$1" in
        projectfile) ls "$source_dir"/tests/fixtures/project/*.vrl "$source_dir"/examples/demo/*.vrl ;;
        cpicture) ls "$source_dir"/examples/demo/*.jpg "$source_dir"/examples/demo/foto/* ;;
    esac
}

# AddressSanitizer keeps every distinct allocation stack for as long as the process lives, and
# without frame pointers in the system's Qt nearly every stack is new: a long run grows by
# megabytes a minute until it ends out of memory. Two frames of where a block was allocated or
# freed are kept; the stack of a bad access stays whole. Run a reported input again on its own
# for the full stacks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=2}"

status=0
mkdir -p "$build/fuzz-artifacts"
for program in "$build"/tests/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    name="$(basename "$program")"
    subject="${name#fuzz_}"
    if [ -n "$subjects" ]; then
        case " $subjects " in *" $subject "*) ;; *) continue ;; esac
    fi
    work="$build/fuzz-work/$subject"
    mkdir -p "$work/seeds" "$work/found"
    for file in $(seed_files "$subject"); do
        cp "$file" "$work/seeds/"
    done
    stored="$source_dir/tests/fuzz/corpus/$subject"
    [ -d "$stored" ] || stored=""
    echo "== $name: $seconds s"
    # shellcheck disable=SC2086 # no stored corpus: no folder argument
    "$program" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-1}" -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$name-" \
        "$work/found" $stored "$work/seeds" || status=1
done
exit $status
