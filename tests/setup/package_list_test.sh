#!/usr/bin/env bash
# scripts/packages.txt holds everything this build used, and the check finds a package taken out of it.
#   package_list_test.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
check="$root/scripts/check_package_list.sh"
list="$root/scripts/packages.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The first run finds the used packages; the runs on shortened lists reuse them.
"$check" "$build" "$list" "$work/used"

# Packages the build needs that nothing else on the list brings in.
failed=0
for package in libqt6opengl6-dev libcsv-dev libqt6svg6; do
    grep -qw -- "$package" "$list" || { echo "FAIL: $package is not on $list"; failed=1; continue; }
    sed -E "s/(^|[[:space:]])$package([[:space:]]|\$)/\\1\\2/" "$list" >"$work/list"
    if "$check" "$build" "$work/list" "$work/used" >"$work/out" 2>&1; then
        echo "FAIL: the list without $package passed the check"
        failed=1
    elif ! grep -q "^  $package: missing" "$work/out"; then
        echo "FAIL: the list without $package was refused without naming it:"
        cat "$work/out"
        failed=1
    fi
done
exit $failed
