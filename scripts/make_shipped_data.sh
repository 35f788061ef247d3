#!/usr/bin/env bash
# Rewrites what data/ ships that the program makes itself, with the program's own writers:
# - data/bd/<kind>/bd_statist/bd_statist.txt from data/history (the shippedData tests check them);
# - data/bd/1-st.ini, the start-up focus file (the defaultSetup tests check it).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
ninja -C build draws_tests quorvex-cli >/dev/null
QUORVEX_REGENERATE=1 ./build/tests/draws_tests --gtest_filter='shippedData.*'
./build/src/quorvex-cli --dir data focus default data/bd/1-st.ini
