#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, over the plain library only) in a build folder of their own, runs
# each one from its seeds in tests/fuzz/corpus and fails when any of them finds a fault.
#
#   tools/fuzz.sh                  every target for 10 seconds (what the test command runs)
#   tools/fuzz.sh 600              every target for 600 seconds
#   tools/fuzz.sh runs=1000000     every target for a million inputs
#   tools/fuzz.sh 60 ini cipher    only the targets named
#
# The targets run side by side, VELMORA_FUZZ_JOBS at a time (all processors by default). A target
# may have its own libFuzzer options, one a line, in tests/fuzz/fuzz_<name>.options. The inputs
# each target finds worth keeping stay in <build>/fuzz-corpus for the next run; a finding is
# written to <build>/fuzz-findings and its log to <build>/fuzz-logs.
set -euo pipefail
cd "$(dirname "$0")/.."
LIMIT=${1:-10}
[ $# -gt 0 ] && shift
case "$LIMIT" in
  runs=[0-9]*) BUDGET=(-runs="${LIMIT#runs=}") ;;
  [0-9]*) BUDGET=(-max_total_time="$LIMIT") ;;
  *) echo "usage: tools/fuzz.sh [SECONDS | runs=COUNT] [TARGET...]" >&2; exit 2 ;;
esac
BUILD=${VELMORA_FUZZ_BUILD:-build-fuzz}
JOBS=${VELMORA_FUZZ_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=()
  for src in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    TARGETS+=("${name#fuzz_}")
  done
fi

mkdir -p "$BUILD"
if ! { cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON -DCMAKE_UNITY_BUILD=ON &&
       cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]/#/fuzz_}"; } >"$BUILD/fuzz-build.log" 2>&1; then
  cat "$BUILD/fuzz-build.log"
  echo "fuzz: the targets do not build"
  exit 1
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$BUILD/fuzz-logs" "$BUILD/fuzz-findings"
# Each run leaves its exit status beside its log.
run_one() {
  local name=$1 work="$BUILD/fuzz-corpus/$1" status=0 options=()
  mkdir -p "$work"
  [ -f "tests/fuzz/fuzz_$name.options" ] && mapfile -t options < "tests/fuzz/fuzz_$name.options"
  "$BUILD/tests/fuzz/fuzz_$name" "${BUDGET[@]}" "${options[@]}" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$BUILD/fuzz-findings/$name-" "$work" "tests/fuzz/corpus/$name" \
    >"$BUILD/fuzz-logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$BUILD/fuzz-logs/$name.status"
}

for name in "${TARGETS[@]}"; do
  rm -f "$BUILD/fuzz-logs/$name.status"
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  run_one "$name" &
done
wait

passed=0 failed=0
for name in "${TARGETS[@]}"; do
  log="$BUILD/fuzz-logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$(cat "$BUILD/fuzz-logs/$name.status" 2>/dev/null)" = 0 ]; then
    passed=$((passed + 1))
    echo "fuzz_$name: ${runs:-?} inputs, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$name: FINDING after ${runs:-?} inputs (log: $log)"
    grep -v '^#\|^INFO:\|NEW_FUNC\|^	' "$log" | tail -40 | sed 's/^/    /'
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
