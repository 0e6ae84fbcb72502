#!/usr/bin/env bash
# Times vyber_donoru on three real workloads against the I/O floor: the time
# `cp -r` takes to copy the output_data tree the run has just written into a
# fresh folder on the same file system. Each figure is the median of 3 runs.
#
#   bench/run_bench.sh [W1|W2|W3 ...]     (default: all three)
#
# BENCH_TOOL=path times another build of vyber_donoru (an earlier one, say)
# on the same folders, for a side-by-side comparison.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
data=$repo/bench/data
work=${BENCH_DIR:-$repo/build/bench}
workloads=("$@")
((${#workloads[@]})) || workloads=(W1 W2 W3)

cmake --preset release >/dev/null
cmake --build --preset release --target vyber_donoru >/dev/null
tool=${BENCH_TOOL:-$repo/build/release/vyber_donoru}

source "$repo/bench/workloads.sh"

median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

printf '%-4s %9s %9s %9s %9s %8s %7s %10s %6s %s\n' workload wall_s user_s sys_s floor_s ratio rss_MB files MB same_as_1_cpu
for name in "${workloads[@]}"; do
  setup_workload "$name"
  dir=$work/$name
  walls=() users=() syss=() rsss=() floors=()
  for _ in 1 2 3; do
    rm -rf "$dir/output_data" "$dir/console.txt" "$work/floor_copy"
    sync
    (cd "$dir" && /usr/bin/time -v -o "$work/time.txt" "$tool" </dev/null >"$dir/console.txt")
    walls+=("$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$work/time.txt")")
    users+=("$(awk -F': ' '/User time/ {print $2}' "$work/time.txt")")
    syss+=("$(awk -F': ' '/System time/ {print $2}' "$work/time.txt")")
    rsss+=("$(awk -F': ' '/Maximum resident/ {printf "%.1f", $2 / 1024}' "$work/time.txt")")
    sync
    start=$(date +%s.%N)
    cp -r "$dir/output_data" "$work/floor_copy"
    end=$(date +%s.%N)
    floors+=("$(echo "$end - $start" | bc -l)")
  done
  wall=$(median "${walls[@]}")
  floor=$(median "${floors[@]}")
  files=$(find "$dir/output_data" -type f | wc -l)
  megabytes=$(du -sb "$dir/output_data" | awk '{printf "%.1f", $1 / 1e6}')
  # The same folder run on one processor (one worker) must give the same
  # console and the same files.
  rm -rf "$work/sequential"
  mkdir -p "$work/sequential"
  cp -r "$dir/settings" "$dir/input_data" "$dir/errors" "$work/sequential/"
  (cd "$work/sequential" && taskset -c 0 "$tool" </dev/null >console.txt)
  same=no
  cmp -s "$dir/console.txt" "$work/sequential/console.txt" && diff -rq "$dir/output_data" "$work/sequential/output_data" >/dev/null && same=yes
  printf '%-4s %9.3f %9.2f %9.2f %9.3f %8.2f %7s %10s %6s %s\n' "$name" "$wall" "$(median "${users[@]}")" \
    "$(median "${syss[@]}")" "$floor" "$(echo "$wall / $floor" | bc -l)" "$(median "${rsss[@]}")" "$files" "$megabytes" "$same"
  rm -rf "$work/floor_copy" "$work/sequential"
done
