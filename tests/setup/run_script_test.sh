#!/usr/bin/env bash
# run.sh as a user meets it: --help explains and exits 0, an unknown option is refused with 2, and a command
# of the tool given without `cli` runs the tool instead of making a folder named after it.
#   run_script_test.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export QUORVEX_BUILD_DIR="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

cd "$work"
"$root/run.sh" --help >help.txt 2>&1 || fail "--help exited $?"
grep -q 'run.sh \[DIR\] cli' help.txt || fail "--help did not explain: $(head -3 help.txt)"

status=0
"$root/run.sh" --no-such-option >/dev/null 2>refused.txt || status=$?
[ "$status" = 2 ] || fail "an unknown option exited $status"
grep -q 'unknown option --no-such-option' refused.txt || fail "the refusal did not name the option"

"$root/run.sh" info >info.json 2>/dev/null || fail "run.sh info exited $?"
grep -q '"lottery"' info.json || fail "run.sh info did not describe the lottery: $(head -c 200 info.json)"
[ ! -e info ] || fail "run.sh info made a folder named info"

"$root/run.sh" "$work/data" info >info.json 2>/dev/null || fail "run.sh DIR info exited $?"
[ -f "$work/data/bd/dat.ini" ] || fail "run.sh DIR info did not make its data folder"

[ $failed -eq 0 ] && echo "run.sh takes --help, refuses unknown options and runs the tool's commands"
exit $failed
