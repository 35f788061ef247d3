#!/usr/bin/env bash
# Usage: fuzz/run_fuzzers.sh BUILD_DIR SECONDS [READER...]
# Fuzzes every reader (or those named, as in fuzz/corpus/READER) for SECONDS each, starting from its seed
# corpus and the inputs that once broke it. New inputs go to a temporary folder, never into the repository.
# A crash keeps its input beside the log in a folder that is named at the end, and fails the script.
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS [READER...]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
    for corpus in "$here"/corpus/*/; do
        readers+=("$(basename "$corpus")")
    done
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/quorvex-fuzz.XXXXXX")"

# "fuzz READER: RUNS runs, EXEC_PER_SEC/s, corpus UNITS, NEW new inputs" from a finished run.
summarize() {
    local log="$2/log"
    echo "fuzz $1: $(stat_of number_of_executed_units "$log") runs, $(stat_of average_exec_per_sec "$log")/s," \
        "corpus $(grep -oE 'corp: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)," \
        "$(find "$2/new" -type f | wc -l) new inputs"
}
stat_of() {
    grep -E "^stat::$1:" "$2" | awk '{print $2}'
}

failed=()
for reader in "${readers[@]}"; do
    seeds=("$here/corpus/$reader")
    [ -d "$here/regressions/$reader" ] && seeds+=("$here/regressions/$reader")
    program="$build/fuzz/fuzz_$reader"
    mkdir -p "$work/$reader/new" "$work/$reader/crashes"
    # The first folder receives what libFuzzer finds; the seed folder after it is only read.
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/$reader/crashes/" "$work/$reader/new" "${seeds[@]}" >"$work/$reader/log" 2>&1; then
        summarize "$reader" "$work/$reader"
    else
        echo "fuzz $reader: FAILED, see $work/$reader/log" >&2
        tail -n 30 "$work/$reader/log" >&2
        failed+=("$reader")
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]} (inputs kept in $work)" >&2
    exit 1
fi
rm -rf "$work"
