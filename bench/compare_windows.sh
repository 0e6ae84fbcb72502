#!/usr/bin/env bash
# Runs the Linux build and the Windows build (under Wine) of the four tools
# side by side on the same working folders and compares every console byte,
# exit status and file they leave, byte for byte: the example folder, a copy
# of it in a folder named with Czech letters, and the bench workloads W1-W3.
# In each folder: vyber_donoru, the evaluation report, the transfer to the
# ungauged catchments and two searches (every pair, and forward selection up
# to 3 descriptors; their progress on the error stream is left out, since it
# carries times). In the Czech folder vyber_donoru runs with it as its current
# folder, and the other tools from the folder above with --pracovni-slozka.
# It also times each side's whole sequence and its vyber_donoru in the same
# run, and prints the times side by side.
#
#   bench/compare_windows.sh [LINUX_BIN_DIR [WINDOWS_BIN_DIR]] [W1 W2 W3]
#
# Defaults: build/release and build/windows. Wine runs through
# cmake/wine_run.sh (its prefix: WINEPREFIX, or build/windows/wine). Exit
# status 0 when everything is the same.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
linux=$repo/build/release
windows=$repo/build/windows
[[ $# -gt 0 && $1 != W* ]] && { linux=$(cd "$1" && pwd); shift; }
[[ $# -gt 0 && $1 != W* ]] && { windows=$(cd "$1" && pwd); shift; }
workloads=("$@")
data=$repo/bench/data
work=${COMPARE_DIR:-$repo/build/compare_windows}
wine_run=$repo/cmake/wine_run.sh
source "$repo/bench/workloads.sh"
rm -rf "$work"
mkdir -p "$work"
export LC_ALL=C.UTF-8

# tool SIDE NAME ARGUMENTS...: runs a tool of the side's build.
tool() {
  local side=$1 name=$2
  shift 2
  if [[ $side == linux ]]; then
    "$linux/$name" "$@"
  else
    "$wine_run" "$windows/$name.exe" "$@"
  fi
}

# record COMMAND...: runs it with its console and status appended to
# $console.
record() {
  local status=0
  "$@" </dev/null >>"$console" 2>&1 || status=$?
  echo "status $status" >>"$console"
}

# run_side SIDE FOLDER [OPTION]: the whole sequence in FOLDER, its console in
# FOLDER/console.txt. Without OPTION every tool runs in FOLDER; with
# --pracovni-slozka the tools that take it run in the folder above, given
# FOLDER's name. Sets run_seconds and tool_seconds.
run_side() {
  local side=$1 folder=$2 option=${3:-} start folder_option=() search status
  console=$folder/console.txt
  cd "$folder"
  start=$EPOCHREALTIME
  record tool "$side" vyber_donoru
  tool_seconds=$(echo "$EPOCHREALTIME - $start" | bc)
  if [[ -n $option ]]; then
    folder_option=("$option" "$(basename "$folder")")
    cd ..
  fi
  record tool "$side" vyhodnoceni_kombinaci "${folder_option[@]}"
  record tool "$side" prenos_parametru "${folder_option[@]}"
  for search in "--vsechny 2" "--postupne --max 3"; do
    status=0
    # shellcheck disable=SC2086
    tool "$side" hledani_deskriptoru $search "${folder_option[@]}" </dev/null >>"$console" 2>/dev/null || status=$?
    echo "status $status" >>"$console"
  done
  run_seconds=$(echo "$EPOCHREALTIME - $start" | bc)
  cd "$repo"
}

differences=0
timings=()
# compare NAME [OPTION]: both sides in copies of $work/NAME.
compare() {
  local name=$1 option=${2:-} side
  declare -A run tool_time
  for side in linux windows; do
    mkdir -p "$work/$side"
    rm -rf "${work:?}/$side/$name"
    cp -r "$work/$name" "$work/$side/$name"
    run_side "$side" "$work/$side/$name" "$option"
    run[$side]=$run_seconds
    tool_time[$side]=$tool_seconds
  done
  if diff -r "$work/linux/$name" "$work/windows/$name" >/dev/null; then
    printf '%-28s same (%s files)\n' "$name" "$(find "$work/windows/$name" -type f | wc -l)"
  else
    printf '%-28s DIFFERENT\n' "$name"
    diff -rq "$work/linux/$name" "$work/windows/$name" | head -5
    differences=$((differences + 1))
  fi
  timings+=("$(printf '| %s | %.2f | %.2f | %.1f | %.2f | %.2f | %.1f |' "$name" \
    "${tool_time[linux]}" "${tool_time[windows]}" "$(echo "${tool_time[windows]} / ${tool_time[linux]}" | bc -l)" \
    "${run[linux]}" "${run[windows]}" "$(echo "${run[windows]} / ${run[linux]}" | bc -l)")")
}

cp -r "$repo/examples/new_england" "$work/example"
compare example
czech="pracovní složka č. 1"
cp -r "$repo/examples/new_england" "$work/$czech"
compare "$czech" --pracovni-slozka
for name in "${workloads[@]}"; do
  setup_workload "$name"
  compare "$name"
done

echo
echo "| folder | vyber_donoru Linux s | under Wine s | ratio | all five runs Linux s | under Wine s | ratio |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${timings[@]}"
echo
((differences == 0)) && echo "all the same" || { echo "$differences different"; exit 1; }
