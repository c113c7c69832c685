#!/usr/bin/env bash
# Whole-process start-up time: from starting the program to its login window shown (first
# painted), against an empty Qt Widgets window built here with the same compiler and build type.
# The two are started alternately, after one unmeasured start of each; the medians and their
# ratio are printed. Both end by themselves once their window is shown (VELMORA_EXIT_WHEN_SHOWN).
# Usage: tools/startup-time.sh [runs] [--offscreen]   (default 15 runs of each, under Xvfb)
# VELMORA_STARTUP_BUILD names the Release build folder (default build-rel). With VELMORA_DISPLAY
# set (":94"), the X server already running there is used instead of a fresh Xvfb.
set -euo pipefail
RUNS=15
PLATFORM=xcb
for arg in "$@"; do
  case "$arg" in
    --offscreen) PLATFORM=offscreen ;;
    --inner) ;;
    *) RUNS=$arg ;;
  esac
done
cd "$(dirname "$0")/.."
BUILD=${VELMORA_STARTUP_BUILD:-build-rel}

if [[ " $* " != *" --inner "* ]]; then
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$BUILD" -j3 --target velmora >/dev/null
  CXX=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
  TYPE=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
  cmake -S tools/startup-empty -B "$BUILD/startup-empty" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE="$TYPE" >/dev/null
  cmake --build "$BUILD/startup-empty" >/dev/null
  if [ "$PLATFORM" = xcb ] && [ -n "${VELMORA_DISPLAY:-}" ]; then
    DISPLAY=$VELMORA_DISPLAY exec bash "$0" "$@" --inner
  elif [ "$PLATFORM" = xcb ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@" --inner
  fi
fi

PROGRAM_DIR=$(mktemp -d)
trap 'rm -rf "$PROGRAM_DIR"' EXIT
cp data/unins000.dll "$PROGRAM_DIR/"
export VELMORA_PROGRAM_DIR="$PROGRAM_DIR" VELMORA_EXIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=$PLATFORM

# Microseconds from start to exit of one run.
run_us() {
  local t0=${EPOCHREALTIME/./} t1
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  t1=${EPOCHREALTIME/./}
  echo $((t1 - t0))
}
median_ms() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

EMPTY="$BUILD/startup-empty/empty-window"
PROGRAM="$BUILD/velmora"
run_us "$EMPTY" >/dev/null
run_us "$PROGRAM" >/dev/null
empty_times=() program_times=()
for ((i = 0; i < RUNS; i++)); do
  empty_times+=("$(run_us "$EMPTY")")
  program_times+=("$(run_us "$PROGRAM")")
done
empty=$(printf '%s\n' "${empty_times[@]}" | median_ms)
program=$(printf '%s\n' "${program_times[@]}" | median_ms)
echo "platform $PLATFORM, $RUNS alternating runs of each, median start to window shown:"
echo "  empty Qt Widgets window: $empty ms"
echo "  login window:            $program ms"
awk -v p="$program" -v e="$empty" 'BEGIN { printf "  ratio:                   %.2f\n", p / e }'
