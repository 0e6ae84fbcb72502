#!/usr/bin/env bash
# The search's comparison on the full CANOPEX GR4J-CN data in bench/data
# (5,797 catchments, the efficiency of each calibration in nse_gr4jcn.txt):
# hledani_deskriptoru --vsechny 4 --souradnice 2,3 (settings 1 2.0 1 1.3 1 0.9
# 0.1 1 0, normalisation 6) without donor rules and under several
# settings_darci.txt, each row the best combination's score and 90 % interval
# beside the regional median's and spatial proximity's over the same targets.
# Then what the comparison costs, on --vsechny 4 --deskriptory 1-7 (35
# combinations, of which the comparison computes the best 20 again and
# resamples them and the 2 baselines) so that its cost is not lost in the
# search's: the search without it, with
# --prevzorkovani 1 (the combinations computed again and the baselines) and
# with the default 1000 resamples (the bootstrap besides), processor (user +
# system) and wall seconds, the median of 7 runs of each, taking turns.
#
#   bench/search_comparison_bench.sh [build folder [table|cost]]   (default: build/release, both)
#
# Scores over different targets do not compare: min_ucinnost_cile decides
# which targets count, so compare rows with the same min_ucinnost_cile.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
what=${2:-all}
data=$repo/bench/data
work=${BENCH_DIR:-$repo/build/search_comparison_bench}
source "$repo/bench/workloads.sh"
mkdir -p "$work"

folder() {
  make_folder S '1' parametry_modelu_gr4jcn.txt '1 2.0 1 1.3 1 0.9 0.1 1 0' '4 6' ''
  if [ "$1" != none ]; then
    printf '%s\n' $1 >"$work/S/settings/settings_darci.txt"
    cp "$data/nse_gr4jcn.txt" "$work/S/input_data/ucinnost_kalibrace.txt"
  fi
}

if [ "$what" != cost ]; then
printf '%-12s %6s %-9s %8s %-17s %8s %-17s %8s %-17s\n' settings_darci povodi best skore "90 % interval" \
  median "90 % interval" blizkost "90 % interval"
for rules in none "-inf 0.6 0" "0.6 0.6 0" "-inf 0.6 5" "0.6 0.6 5"; do
  folder "$rules"
  (cd "$work/S" && "$bin/hledani_deskriptoru" --vsechny 4 --souradnice 2,3 </dev/null >/dev/null 2>&1)
  results=$work/S/output_data/hledani_MD
  best=$(awk -F'\t' 'NR == 2 {print $3 " " $4 " " $5 " " $6}' "$results/vsechny_4.txt")
  # schema povodi bez_daru skore podil_s_darci skore_p05 skore_p95: the best, the median, proximity.
  awk -F'\t' -v rules="$rules" -v best="$best" '
    NR == 2 { povodi = $2; s[1] = $4; lo[1] = $6; hi[1] = $7 }
    NR == 3 { s[2] = $4; lo[2] = $6; hi[2] = $7 }
    NR == 4 { s[3] = $4; lo[3] = $6; hi[3] = $7 }
    END {
      printf "%-12s %6s %-9s", rules, povodi, best
      for (i = 1; i <= 3; i++) printf " %8s %-17s", s[i], lo[i] " - " hi[i]
      printf "\n"
    }' "$results/srovnani_4.txt"
done
fi
[ "$what" = table ] && exit 0

# time_search OPTIONS...: "processor wall" seconds of one search.
time_search() {
  (cd "$work/S" && /usr/bin/time -f '%U %S %e' -o "$work/time.txt" "$bin/hledani_deskriptoru" --vsechny 4 --deskriptory 1-7 "$@" \
    </dev/null >/dev/null 2>/dev/null)
  awk '{printf "%.2f %.2f\n", $1 + $2, $3}' "$work/time.txt"
}
median7() { printf '%s\n' "$@" | sort -g | sed -n 4p; }

folder none
declare -A cpu wall
modes=(plain one_resample bootstrap)
for _ in 1 2 3 4 5 6 7; do
  for mode in "${modes[@]}"; do
    case $mode in
      plain) read -r c w < <(time_search) ;;
      one_resample) read -r c w < <(time_search --souradnice 2,3 --prevzorkovani 1) ;;
      bootstrap) read -r c w < <(time_search --souradnice 2,3) ;;
    esac
    cpu[$mode]+="$c " wall[$mode]+="$w "
  done
done
echo
printf '%-44s %12s %8s\n' "--vsechny 4 of 1-7, 5,797 catchments" processor_s wall_s
for mode in "${modes[@]}"; do
  case $mode in
    plain) label="no comparison" ;;
    one_resample) label="--souradnice 2,3 --prevzorkovani 1" ;;
    bootstrap) label="--souradnice 2,3 (1000 resamples)" ;;
  esac
  # shellcheck disable=SC2086
  printf '%-44s %12s %8s   (%s| %s)\n' "$label" "$(median7 ${cpu[$mode]})" "$(median7 ${wall[$mode]})" \
    "${cpu[$mode]}" "${wall[$mode]}"
done
rm -rf "$work/S"
