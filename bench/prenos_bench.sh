#!/usr/bin/env bash
# Times prenos_parametru per ungauged catchment against vyber_donoru per
# leave-one-out target, side by side in one script run, on the full CANOPEX
# data in bench/data: the catchments whose ID ends in 0 (579) are the
# ungauged table, all others (5,218) the gauged tables, GR4J-CN. Both tools
# run with the same settings (1 2.0 1 1.3 1 0.9 0.1 1 0; descriptor settings
# 5 4) and the same combination: the transfer takes --kombinace 1 of the list
# (1 6 7 9 16) and (2 3 6 9 12), vyber_donoru gets a list of the first alone.
#
#   bench/prenos_bench.sh [path/to/build/folder]   (default: build/release, built first)
#
# Each time is the best of 7 runs, each into an empty output_data (a run of a
# few hundredths of a second is mostly disturbed, never sped up, by the rest of
# the machine), the peak memory their median; it comes from /usr/bin/time -v
# (Debian package: time). Both tools first read and check the same 5,218 gauged rows with the
# same code, a startup of some hundredths of a second that vyber_donoru
# shares among nine times as many catchments. So besides wall time per
# catchment the script times each tool's startup (vyber_donoru with one
# target, scope 2; the transfer of one catchment) and compares the time per
# catchment after it, the cost each further catchment adds. The script ends
# with status 1 when that time of the transfer exceeds vyber_donoru's, or when
# the transfer's peak memory exceeds 64 MB.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
data=$repo/bench/data
work=${BENCH_DIR:-$repo/build/bench_prenos}
max_memory_mb=64
settings='1 2.0 1 1.3 1 0.9 0.1 1 0'
first_target_only='1 2.0 1 1.3 1 0.9 0.1 2 1'

if (($# == 0)); then
  cmake --preset release >/dev/null
  cmake --build --preset release --target vyber_donoru prenos_parametru >/dev/null
fi
build=$(cd "${1:-$repo/build/release}" && pwd)
for tool in vyber_donoru prenos_parametru; do
  [ -x "$build/$tool" ] || { echo "missing executable: $build/$tool (build it first)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package: time)" >&2; exit 1; }

source "$repo/bench/workloads.sh"

# The gauged folders, then for a transfer the first LINES of the ungauged
# catchments: with_ungauged NAME LINES.
gauged='$1 % 10 != 0'
with_ungauged() {
  awk -F'\t' -v lines="$2" '$1 % 10 == 0 && ++taken <= lines' "$data/nenorm_deskriptory_povodi.txt" \
    >"$work/$1/input_data/nenorm_deskriptory_nepozorovanych_povodi.txt"
}
first=$'1\t6\t7\t9\t16'
both=$'1\t6\t7\t9\t16\n2\t3\t6\t9\t12'
make_folder leave_one_out "$gauged" parametry_modelu_gr4jcn.txt "$settings" '5 4' "$first"
make_folder leave_one_out_start "$gauged" parametry_modelu_gr4jcn.txt "$first_target_only" '5 4' "$first"
make_folder transfer "$gauged" parametry_modelu_gr4jcn.txt "$settings" '5 4' "$both"
with_ungauged transfer 1000000
make_folder transfer_start "$gauged" parametry_modelu_gr4jcn.txt "$settings" '5 4' "$both"
with_ungauged transfer_start 1
targets=$(wc -l <"$work/leave_one_out/input_data/nenorm_deskriptory_povodi.txt")
ungauged=$(wc -l <"$work/transfer/input_data/nenorm_deskriptory_nepozorovanych_povodi.txt")

# timed NAME COMMAND...: runs the command in the folder NAME into an empty
# output_data; prints its wall seconds and its peak memory in MB. The clock is
# bash's own, read without starting a process, in the folder itself: a
# transfer takes a few hundredths of a second, which /usr/bin/time gives only
# to the hundredth and a clock read by a further process would inflate.
timed() {
  local dir=$work/$1 start end
  shift
  rm -rf "$dir/output_data"
  sync
  cd "$dir"
  start=$EPOCHREALTIME
  /usr/bin/time -v -o "$work/time.txt" "$@" </dev/null >"$dir/console.txt"
  end=$EPOCHREALTIME
  cd "$repo"
  awk -v start="$start" -v end="$end" -F': ' '/Maximum resident/ {m = $2 / 1024}
      END {printf "%.4f %.1f\n", end - start, m}' "$work/time.txt"
}

median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
best() { printf '%s\n' "$@" | sort -g | head -1; }

# Each folder in turn: a first run that is not counted (the file system is
# still busy with what the previous folder's runs wrote and removed), then 7.
declare -A walls mems
for run in leave_one_out transfer leave_one_out_start transfer_start; do
  case $run in
    leave_one_out*) command=("$build/vyber_donoru") ;;
    transfer*) command=("$build/prenos_parametru" --kombinace 1) ;;
  esac
  timed "$run" "${command[@]}" >/dev/null
  for _ in 1 2 3 4 5 6 7; do
    read -r wall mem < <(timed "$run" "${command[@]}")
    walls[$run]+="$wall " mems[$run]+="$mem "
  done
done
for run in transfer transfer_start; do
  grep -q "povodi bez parametru" "$work/$run/console.txt" || { echo "prenos_parametru did not finish" >&2; exit 1; }
done

# figures NAME COUNT: best wall, ms per catchment, best startup, ms per
# catchment after the startup, median peak memory.
figures() {
  local wall start mem
  wall=$(best ${walls[$1]})
  start=$(best ${walls[$1_start]})
  mem=$(median ${mems[$1]})
  echo "$wall $(echo "$wall * 1000 / $2" | bc -l) $start $(echo "($wall - $start) * 1000 / ($2 - 1)" | bc -l) $mem"
}
read -r loo_wall loo_per loo_start loo_after loo_mem < <(figures leave_one_out "$targets")
read -r transfer_wall transfer_per transfer_start transfer_after transfer_mem < <(figures transfer "$ungauged")

printf '%-17s %10s %8s %12s %9s %18s %8s\n' tool catchments wall_s ms_per_catch start_s ms_per_catch_after peak_MB
printf '%-17s %10d %8.4f %12.4f %9.4f %18.4f %8.1f\n' vyber_donoru "$targets" "$loo_wall" "$loo_per" "$loo_start" \
  "$loo_after" "$loo_mem"
printf '%-17s %10d %8.4f %12.4f %9.4f %18.4f %8.1f\n' prenos_parametru "$ungauged" "$transfer_wall" "$transfer_per" \
  "$transfer_start" "$transfer_after" "$transfer_mem"

status=0
if (($(echo "$transfer_after > $loo_after" | bc -l))); then
  echo "FAIL: after the startup prenos_parametru takes longer per catchment than vyber_donoru per target" >&2
  status=1
fi
if (($(echo "$transfer_mem > $max_memory_mb" | bc -l))); then
  echo "FAIL: prenos_parametru peak memory above $max_memory_mb MB" >&2
  status=1
fi
exit $status
