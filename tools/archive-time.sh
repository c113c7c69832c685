#!/usr/bin/env bash
# Whole-process times of the archive tasks against `cat` of the same file: the five spreadsheet
# exports (the file written whole: synced, then put in place of the earlier one), the same five
# with their bytes thrown away ("scarta:", the program's work without the disk's), and the
# inventory over archives of 10,000 records, each run as a fresh process (tools/archive-run,
# VELMORA_RUN names the task) alternately with `cat <archive> > /dev/null`, after one unmeasured
# run of each; the medians and their ratio are printed. Then the peak memory (maximum resident set, /usr/bin/time) of the customer and the
# invoice export over 40,000 records against a count of the same file in the same program.
# The archives are generated once, then copied so that each is a file written in one piece.
# Usage: tools/archive-time.sh [runs]   (default 15 runs of each)
# VELMORA_BENCH_BUILD names the Release build folder (default build-rel).
set -euo pipefail
RUNS=${1:-15}
cd "$(dirname "$0")/.."
BUILD=${VELMORA_BENCH_BUILD:-build-rel}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" -j3 --target velmora_archive_run >/dev/null
RUN="$PWD/$BUILD/velmora_archive_run"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/10000" "$WORK/40000"

# The archives of n records in folder, each rewritten in one piece.
make_archives() {
  VELMORA_PROGRAM_DIR=$1 VELMORA_RECORDS=$2 VELMORA_RUN=archivi "$RUN"
  for f in "$1"/*.pro "$1"/*.pre "$1"/*.fat; do
    cp "$f" "$f.copy" && mv "$f.copy" "$f"
  done
}
make_archives "$WORK/10000" 10000
make_archives "$WORK/40000" 40000

# Microseconds from start to exit of one run.
run_us() {
  local t0=${EPOCHREALTIME/./} t1
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  t1=${EPOCHREALTIME/./}
  echo $((t1 - t0))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# One line of a table: name, archive, the task's values and cat's (or the count's), their medians
# divided by scale and the ratio of the medians.
table_row() {
  local t c
  t=$(printf '%s\n' $3 | median)
  c=$(printf '%s\n' $4 | median)
  awk -v n="$1" -v a="$2" -v t="$t" -v c="$c" -v s="$5" \
    'BEGIN { printf "  %-22s %-14s %9.1f %9.1f %7.2f\n", n, a, t / s, c / s, t / c }'
}
task() { VELMORA_PROGRAM_DIR="$WORK/10000" VELMORA_RUN=$1 "$RUN"; }
cat_file() { cat "$1" >/dev/null; }

echo "$RUNS alternating runs of each, fresh processes, median ms (archives of 10,000 records):"
printf '  %-22s %-14s %9s %9s %7s\n' task archive "task ms" "cat ms" ratio
for pair in Clienti.xls:Clienti.pro Fornitori.xls:Fornitori.pro Magazzino.xls:Magazzino.pro \
            Preventivi.xls:2026.pre Fatture.xls:2026.fat \
            scarta:Clienti.xls:Clienti.pro scarta:Fornitori.xls:Fornitori.pro scarta:Magazzino.xls:Magazzino.pro \
            scarta:Preventivi.xls:2026.pre scarta:Fatture.xls:2026.fat inventario:Magazzino.pro; do
  name=${pair%:*} archive=${pair##*:}
  run_us task "$name" >/dev/null
  run_us cat_file "$WORK/10000/$archive" >/dev/null
  task_times=() cat_times=()
  for ((i = 0; i < RUNS; i++)); do
    cat_times+=("$(run_us cat_file "$WORK/10000/$archive")")
    task_times+=("$(run_us task "$name")")
  done
  table_row "$name" "$archive" "${task_times[*]}" "${cat_times[*]}" 1000
done

# Peak resident memory in KiB of one run.
peak_kib() {
  local out
  out=$( { /usr/bin/time -f '%M' env VELMORA_PROGRAM_DIR="$WORK/40000" VELMORA_RUN="$1" "$RUN" >/dev/null; } 2>&1 ) \
    || { echo "failed: $1" >&2; exit 1; }
  echo "${out##*$'\n'}"
}
echo "peak memory, median of 5 runs each (archives of 40,000 records):"
printf '  %-22s %-14s %9s %9s %7s\n' task archive "task MiB" "count MiB" ratio
for pair in Clienti.xls:Clienti.pro Fatture.xls:2026.fat; do
  name=${pair%%:*} archive=${pair#*:}
  task_kib=() count_kib=()
  for ((i = 0; i < 5; i++)); do
    count_kib+=("$(peak_kib "conta:$archive")")
    task_kib+=("$(peak_kib "$name")")
  done
  table_row "$name" "$archive" "${task_kib[*]}" "${count_kib[*]}" 1024
done
