#!/usr/bin/env bash
# Runs two builds of the tools side by side on the same working folders and
# compares every console byte, exit status and file they leave, byte for
# byte: the example folder and variants of it over every metric, method,
# normalisation and scope, a second run into the same folders, and the bench
# workloads W1-W3, each followed by the evaluation report, the transfer to the
# ungauged catchments and two searches (every pair, and forward selection up
# to 3 descriptors; their progress on the error stream is left out, since it
# carries times). Lines of warnings ("varovani: ...") on every tool's error
# stream are left out: a warning may come with any folder. The rest of a
# tool's error stream follows its standard output.
#
#   bench/compare_outputs.sh OLD_BIN_DIR NEW_BIN_DIR [W1 W2 W3]
#
# A BIN_DIR holds the four tools. Exit status 0 when everything is the same.
# EVALUATION=no leaves the evaluation out, TRANSFER=no the transfer and
# SEARCH=no the searches, SEARCH=vsechny the forward selection (to compare
# builds whose tool differs on purpose).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
shift 2
workloads=("$@")
data=$repo/bench/data
work=${COMPARE_DIR:-$repo/build/compare}
source "$repo/bench/workloads.sh"
rm -rf "$work"
mkdir -p "$work"

# run_both NAME: runs both builds in copies of $work/NAME and compares them.
differences=0
# errors_without_warnings: appends stderr.txt to console.txt without its
# warning lines, and removes it.
errors_without_warnings() {
  grep -v '^varovani: ' stderr.txt >>console.txt || true
  rm -f stderr.txt
}
run_both() {
  local name=$1 side
  for side in old new; do
    rm -rf "$work/$name.$side"
    cp -r "$work/$name" "$work/$name.$side"
    local bin=${!side}
    (
      cd "$work/$name.$side"
      for pass in 1 2; do
        status=0
        "$bin/vyber_donoru" </dev/null >>console.txt 2>stderr.txt || status=$?
        errors_without_warnings
        echo "status $status" >>console.txt
        if [ "${EVALUATION:-yes}" = yes ]; then
          status=0
          "$bin/vyhodnoceni_kombinaci" </dev/null >>console.txt 2>stderr.txt || status=$?
          errors_without_warnings
          echo "status $status" >>console.txt
        fi
        [ "${TWICE:-}" = "$name" ] || break
      done
      if [ "${TRANSFER:-yes}" = yes ]; then
        status=0
        "$bin/prenos_parametru" </dev/null >>console.txt 2>stderr.txt || status=$?
        errors_without_warnings
        echo "status $status" >>console.txt
      fi
      if [ "${SEARCH:-yes}" != no ]; then
        searches=("--vsechny 2" "--postupne --max 3")
        [ "${SEARCH:-yes}" = vsechny ] && searches=("--vsechny 2")
        for search in "${searches[@]}"; do
          status=0
          # shellcheck disable=SC2086
          "$bin/hledani_deskriptoru" $search </dev/null >>console.txt 2>/dev/null || status=$?
          echo "status $status" >>console.txt
        done
      fi
    )
  done
  if diff -r "$work/$name.old" "$work/$name.new" >/dev/null; then
    printf '%-28s same (%s files)\n' "$name" "$(find "$work/$name.new" -type f | wc -l)"
    rm -rf "$work/$name.old"
  else
    printf '%-28s DIFFERENT\n' "$name"
    diff -rq "$work/$name.old" "$work/$name.new" | head -5 || true
    differences=$((differences + 1))
  fi
}

# example_variant NAME SETTINGS DESCRIPTOR_SETTINGS: the example folder with
# other settings.
example_variant() {
  rm -rf "${work:?}/$1"
  cp -r "$repo/examples/new_england" "$work/$1"
  echo "$2" >"$work/$1/settings/settings_clus.txt"
  echo "$3" >"$work/$1/settings/settings_deskriptory.txt"
}

example_variant example "$(cat "$repo/examples/new_england/settings/settings_clus.txt")" "4 6"
run_both example
example_variant example_twice '1 2.0 1 2.0 1 0.9 0.2 1 0' '4 6'
TWICE=example_twice run_both example_twice
example_variant ce '1 2.0 1 2.0 2 0.5 0.2 1 0' '4 6'
run_both ce
example_variant cosine '2 2.0 1 1.2 1 0.9 0.3 1 0' '4 6'
run_both cosine
example_variant chebyshev '3 2.0 1 1.5 2 0.7 0.2 1 0' '4 6'
run_both chebyshev
example_variant canberra '4 2.0 1 1.2 1 0.9 0.3 2 60' '4 4'
run_both canberra
example_variant bray_curtis '5 2.0 1 1.3 2 0.6 0.2 1 0' '4 2'
run_both bray_curtis
example_variant minkowski_p3_sum '1 3.0 2 2.5 1 0.9 0.25 1 0' '4 5'
run_both minkowski_p3_sum
example_variant manhattan '1 1.0 1 1.5 1 0.9 0.2 1 0' '4 3'
run_both manhattan
example_variant euclid_squared '1 2.0 2 3.0 2 0.8 0.2 1 0' '4 6'
run_both euclid_squared
example_variant raw_no_method '1 2.0 1 2.0 0 0.9 0.2 2 40' '4 1'
run_both raw_no_method
example_variant below_one '1 2.0 1 0.5 1 0.9 0.2 1 0' '4 6'
run_both below_one

for name in "${workloads[@]}"; do
  setup_workload "$name"
  run_both "$name"
done

((differences == 0)) && echo "all the same" || { echo "$differences different"; exit 1; }
