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
# builds whose tool differs on purpose). The record files beside the reports
# are compared without the commit their first line names. MODES=every adds, in each folder, the
# other modes of the tools (each under its own --znacka): the evaluation with
# the comparison and its bootstrap and with the map and the spread measure,
# the transfer with --interval, --darci and the map and with a --sada, and the
# search sliced into two parts and merged, with and without --nejlepsich,
# with cross-validation and location, the forward selection with the
# comparison and --detail. The example's and CANOPEX's coordinates are
# descriptors 2 and 3.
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

# tool PROGRAM ARGUMENTS...: one more run in the folder, its console and
# status appended; the search's error stream carries times and is left out.
tool() {
  local program=$1 status=0
  shift
  if [ "$program" = hledani_deskriptoru ]; then
    "$bin/$program" "$@" </dev/null >>console.txt 2>/dev/null || status=$?
  else
    "$bin/$program" "$@" </dev/null >>console.txt 2>stderr.txt || status=$?
    errors_without_warnings
  fi
  echo "status $status ($program $*)" >>console.txt
}
every_mode() {
  tool vyhodnoceni_kombinaci --srovnani --prevzorkovani 200 --znacka srovnani
  tool vyhodnoceni_kombinaci --souradnice 2,3 --odchylka rozpeti --blizkost-k 3 --prevzorkovani 100 --znacka mapa
  tool prenos_parametru --kombinace 1 --interval --darci --souradnice 2,3 --znacka interval
  tool prenos_parametru --sada 1,2,4 --interval 0.8 --znacka sada
  tool hledani_deskriptoru --vsechny 2 --cast 1/2 --znacka casti
  tool hledani_deskriptoru --vsechny 2 --cast 2/2 --znacka casti
  tool hledani_deskriptoru --vsechny 2 --sloucit 2 --srovnani --prevzorkovani 100 --znacka casti
  tool hledani_deskriptoru --vsechny 2 --nejlepsich 3 --cast 1/2 --znacka nejlepsi
  tool hledani_deskriptoru --vsechny 2 --nejlepsich 3 --cast 2/2 --znacka nejlepsi
  tool hledani_deskriptoru --vsechny 2 --nejlepsich 3 --sloucit 2 --znacka nejlepsi
  tool hledani_deskriptoru --vsechny 2 --nejlepsich 5 --znacka nejlepsi_cele
  tool hledani_deskriptoru --vsechny 2 --krizove 3 --souradnice 2,3 --poloha --prevzorkovani 100 --znacka krizove
  tool hledani_deskriptoru --postupne --max 3 --srovnani --prevzorkovani 100 --znacka postupne
  tool hledani_deskriptoru --detail 1,2,4 --znacka detail
}

# same_folders OLD NEW: whether the two folders hold the same files, byte for
# byte, but for the commit that the record files (*_zaznam.txt) name in their
# first line, which differs between two builds of different commits.
same_folders() {
  diff -r -x '*_zaznam.txt' "$1" "$2" >/dev/null || return 1
  local record
  while IFS= read -r -d '' record; do
    cmp -s <(sed -E '1s/ \(git [^)]*\)$//' "$record") <(sed -E '1s/ \(git [^)]*\)$//' "$2/${record#"$1"/}") ||
      return 1
  done < <(find "$1" -name '*_zaznam.txt' -print0)
  [ "$(find "$1" -name '*_zaznam.txt' | wc -l)" = "$(find "$2" -name '*_zaznam.txt' | wc -l)" ]
}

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
      if [ "${MODES:-}" = every ]; then
        every_mode
      fi
    )
  done
  if same_folders "$work/$name.old" "$work/$name.new"; then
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
