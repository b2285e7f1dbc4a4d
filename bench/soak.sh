#!/usr/bin/env bash
# Soak test, not part of every test run: RUNS (default 10,000) random GO runs
# with random Stop clicks in one window program over the 174,000-word
# benchmark list. Every run that ends by itself is compared with the direct
# scan lettrix-find uses; the memory in use is reported at the start and the
# end. Fails on any mismatch.
#
#   bench/soak.sh [RUNS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10000}"
seed="${2:-1}"
scripts/setup
build=build/soak
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target soak_driver
list=build/bench-words.txt
[ -s "$list" ] || scripts/make-wordlist --bench "$list"
start=$(date +%s)
QT_QPA_PLATFORM=offscreen "$build/bin/soak_driver" "$list" "$runs" "$seed"
echo "soak: $(( $(date +%s) - start )) s"
