#!/usr/bin/env bash
# Builds one picture test and runs it off screen, saving its pictures in a folder; the
# tools/screenshot-*.sh scripts name the test and the folder. A page the test printed to a PDF
# there is turned into a picture too.
# Usage: tools/picture-test.sh <test target> <output folder>
set -euo pipefail
TARGET=${1:?test target}
OUT=$(realpath -m "${2:?output folder}")
mkdir -p "$OUT"
cd "$(dirname "$0")/.."
BUILD=${VELMORA_SCREENSHOT_BUILD:-build-screenshot}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target "$TARGET" >/dev/null
VELMORA_SCREENSHOT_DIR="$OUT" QT_QPA_PLATFORM=offscreen "$BUILD/tests/$TARGET" -silent
shopt -s nullglob
if command -v pdftoppm >/dev/null; then
  for pdf in "$OUT"/*.pdf; do
    pdftoppm -png -r 60 -singlefile "$pdf" "${pdf%.pdf}"
  done
fi
ls -d "$OUT"/*
