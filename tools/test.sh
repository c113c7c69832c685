#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every fuzz target for a short while and every test headless; fails when either fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
BUILD=${VELMORA_TEST_BUILD:-build-test}
# Sources are compiled in batches (one parse of the Qt headers for several units) and linked with
# gold: the build is most of the run's time, above all on a machine with few cores.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=ON \
      -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
status=0
bash tools/fuzz.sh 10 || status=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" || status=1
exit $status
