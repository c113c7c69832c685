#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every fuzz target for a short while and every test headless; fails when either fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
BUILD=${VELMORA_TEST_BUILD:-build-test}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
status=0
bash tools/fuzz.sh 10 || status=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" || status=1
exit $status
