#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the core tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets, the forecast engine and the session's
# job runner under ThreadSanitizer, and the formatting check.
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
    ctest --test-dir build-sanitize --output-on-failure -L core -LE agreement -j "$jobs"

# Every reader of outside data fuzzed: first the inputs that once broke one, then a short run of each from
# its seed corpus. libFuzzer needs clang; clang 16 is the first to read libstdc++ 12's ranges.
if command -v clang++-16 >/dev/null; then
    CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVEX_FUZZ=ON -DQUORVEX_BUILD_UI=OFF -DQUORVEX_BUILD_BENCH=OFF >/dev/null
    ninja -C build-fuzz -j "$jobs" fuzzers
    ctest --test-dir build-fuzz --output-on-failure -L fuzz -j "$jobs"
    fuzz/run_fuzzers.sh build-fuzz 15
fi

# The forecast engine's worker threads and the session's job runner under ThreadSanitizer. Its runtime wants
# its shadow memory at fixed addresses, which a kernel randomizing mmap with more bits than gcc 12's runtime
# expects (vm.mmap_rnd_bits 32; this kind of machine has 28) can take away ("unexpected memory mapping");
# without address randomization it always has them.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_TSAN=ON \
    -DQUORVEX_BUILD_UI=OFF -DQUORVEX_BUILD_BENCH=OFF >/dev/null
ninja -C build-tsan -j "$jobs" forecast_tests session_tests
no_aslr=()
if setarch -R true 2>/dev/null; then
    no_aslr=(setarch -R)
fi
TSAN_OPTIONS=halt_on_error=1 "${no_aslr[@]}" ctest --test-dir build-tsan --output-on-failure \
    -R '^(forecast_tests|session_tests)$'

ninja -C build format-check
echo "All tests passed."
