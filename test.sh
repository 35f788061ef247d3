#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the core tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the formatting check.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
"$root/scripts/install_packages.sh"
jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON \
    -DQUORVEX_BUILD_UI=OFF -DQUORVEX_BUILD_BENCH=OFF >/dev/null
ninja -C build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -L core -j "$jobs"

ninja -C build format-check
echo "All tests passed."
