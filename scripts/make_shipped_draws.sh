#!/usr/bin/env bash
# Rewrites data/bd/<kind>/bd_statist/bd_statist.txt from data/history with the program's own writer.
# The same test without QUORVEX_REGENERATE checks that the shipped files are exactly what this writes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
ninja -C build app_tests >/dev/null
QUORVEX_REGENERATE=1 ./build/tests/app_tests --gtest_filter='shippedData.*'
