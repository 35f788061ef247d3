#!/usr/bin/env bash
# Runs the same commands with two quorvex-cli builds, each on its own fresh data folder made from the
# shipped data, and compares what they print and what they write. A change that should leave every output
# as it was (a refactoring) must end with "0 differ".
#
#   bench/compare_cli_outputs.sh OLD_CLI NEW_CLI SCRATCH_FOLDER
#
# Timings differ from run to run and are left out of the comparison.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 OLD_CLI NEW_CLI SCRATCH_FOLDER" >&2
    exit 2
fi
old_cli=$(realpath "$1")
new_cli=$(realpath "$2")
scratch=$(realpath -m "$3")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
lotteries=(6_45 5_36)
date_filters=(--set '268:<=:2:0:on' --set '5:<=:1:0:on' --set '292:<=:4:0:on' --set '291:>=:3:0:on'
    --set '152:<=:2:0:on')

# The CLI prints JSON on one line; timings_ms is the only part that depends on the clock.
without_timings() {
    sed -E 's/"timings_ms":\{[^}]*\}/"timings_ms":{}/g'
}

# An older stored draw of the lottery: the 30th row (far enough after row 12 for daily draws too), as the
# draw table shows it.
older_date() {
    "$1" --dir "$2" --lottery "$3" draws | python3 -c 'import json,sys; print(json.load(sys.stdin)["draws"][29]["date"])'
}

# A command's output and, when it fails, its exit code: a refusal must stay a refusal.
record() {
    local file=$1
    shift
    local code=0
    "$@" >"$file" 2>&1 || code=$?
    if [[ $code -ne 0 ]]; then
        echo "exit $code" >>"$file"
    fi
}

run_all() {
    local cli=$1 out=$2
    local dir=$out/data
    mkdir -p "$out"
    "$cli" --dir "$dir" init --from "$source_dir/data" >"$out/init.txt"
    for lottery in "${lotteries[@]}"; do
        local run=("$cli" --dir "$dir" --lottery "$lottery")
        local prefix=$out/$lottery
        local date
        date=$(older_date "$cli" "$dir" "$lottery")
        record "$prefix.info.txt" "${run[@]}" info
        record "$prefix.draws.txt" "${run[@]}" draws
        record "$prefix.draws-csv.txt" "${run[@]}" draws --format csv
        record "$prefix.series.txt" "${run[@]}" series --all
        record "$prefix.overlay.txt" "${run[@]}" overlay
        record "$prefix.forecast.txt" "${run[@]}" forecast
        record "$prefix.forecast-date.txt" "${run[@]}" forecast --date "$date"
        # The date filters read the target date's digits and its sun day: switched on, they move the counts.
        record "$prefix.forecast-date-filters.txt" "${run[@]}" forecast --date "$date" "${date_filters[@]}"
        record "$prefix.backtest.txt" "${run[@]}" backtest --from 45
        record "$prefix.focus.txt" "${run[@]}" focus show
        record "$prefix.history.txt" "${run[@]}" history
        record "$prefix.export.txt" "${run[@]}" export -
        record "$prefix.export-file.txt" "${run[@]}" export "$out/$lottery-export.csv"
        cp "$out/$lottery-export.csv" "$prefix.export-file.bin"
        # A focus file saved with a changed filter, and its bytes; the start-up file a new folder gets.
        record "$prefix.focus-save.txt" "${run[@]}" focus save "$out/$lottery-saved.txt" --set '1:>=:12:0:on'
        cp "$out/$lottery-saved.txt" "$prefix.focus-saved.bin"
        record "$prefix.focus-default.txt" "${run[@]}" focus default "$out/$lottery-default.txt"
        cp "$out/$lottery-default.txt" "$prefix.focus-default.bin"
        # An import rewrites the draw file from a shipped history: the bytes written must not change.
        local history
        history=$(ls "$source_dir/data/history/$lottery"-*.csv 2>/dev/null | head -n 1 || true)
        if [[ -n $history ]]; then
            record "$prefix.import.txt" "${run[@]}" import "$history"
            record "$prefix.draws-after-import.txt" "${run[@]}" draws
            record "$prefix.history-after-import.txt" "${run[@]}" history
            cp "$dir/bd/$lottery/bd_statist/bd_statist.txt" "$prefix.draw-file-after-import.bin"
        fi
    done
    for file in "$out"/*.txt; do
        without_timings <"$file" >"$file.tmp" && mv "$file.tmp" "$file"
    done
    # The folder name is part of some outputs ("file": "<dir>/bd/..."): make it the same for both runs.
    sed -i "s#$out/#OUT/#g" "$out"/*.txt
}

rm -rf "$scratch"
mkdir -p "$scratch"
run_all "$old_cli" "$scratch/old"
run_all "$new_cli" "$scratch/new"

differ=0
compared=0
for file in "$scratch"/old/*.txt "$scratch"/old/*.bin; do
    [[ -e $file ]] || continue
    name=$(basename "$file")
    compared=$((compared + 1))
    if ! cmp -s "$file" "$scratch/new/$name"; then
        differ=$((differ + 1))
        echo "differs: $name"
        diff <(head -c 4000 "$file") <(head -c 4000 "$scratch/new/$name") | head -n 20 || true
    fi
done
echo "$compared outputs compared, $differ differ"
[[ $differ -eq 0 ]]
