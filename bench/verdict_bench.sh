#!/usr/bin/env bash
# The verdict of the comparison on the full CANOPEX data (5,797 catchments):
# for each model (GR4J-CN, HMETS, MOHYSE) under settings_darci.txt 0.6 0.6 5
# with the model's own efficiencies (nse_<model>.txt), settings 1 2.0 1 1.3 1
# 0.9 0.1 1 0, normalisation 6, hledani_deskriptoru --vsechny N --souradnice
# 2,3 (N = 4, or VERDICT_SIZE): the best combination, the regional median and
# spatial proximity with 1 and k donors, each score with its 90 % interval
# under both deviation measures, and the share of resamples in which the best
# beats spatial proximity with k donors (with its verdict), and spatial
# proximity at its cross-validated k and rule. Then the k sweep of the mean
# (the other rules' sweeps are in srovnani_<model>.txt).
# VERDICT_OPTIONS adds options (e.g. --odchylka rozpeti: the best by the
# scaled measure). On 4 cores (taskset), as the machine is shared.
#
#   bench/verdict_bench.sh [build folder [canopex folder]]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
data=${2:-/work/shared/data/canopex}
work=${BENCH_DIR:-$repo/build/verdict_bench}
size=${VERDICT_SIZE:-4}
source "$repo/bench/workloads.sh"
mkdir -p "$work"

for model in gr4jcn hmets mohyse; do
  make_folder V '1' "parametry_modelu_$model.txt" '1 2.0 1 1.3 1 0.9 0.1 1 0' "$size 6" ''
  printf '%s\n' 0.6 0.6 5 >"$work/V/settings/settings_darci.txt"
  cp "$data/nse_$model.txt" "$work/V/input_data/ucinnost_kalibrace.txt"
  start=$(date +%s.%N)
  (cd "$work/V" && taskset -c 0-3 "$bin/hledani_deskriptoru" --vsechny "$size" --souradnice 2,3 ${VERDICT_OPTIONS:-} </dev/null \
    >"$work/console_$model.txt" 2>/dev/null)
  end=$(date +%s.%N)
  results=$work/V/output_data/hledani_MD
  cp "$results/srovnani_$size.txt" "$work/srovnani_$model.txt"
  best=$(awk -F'\t' 'NR == 2 {print $3 " " $4 " " $5 " " $6}' "$results/vsechny_$size.txt")
  echo "== $model: best $best, $(awk "BEGIN {printf \"%.1f\", $end - $start}") s"
  comparison_rows "$work/srovnani_$model.txt" '
    $1 ~ /^prostorova_blizkost_k[0-9]+$/ { sweep = sweep sprintf(" k%s %s/%s", substr($1, 22), $c["skore" p], $c["skore" s]) }
    END { print "sweep:" sweep }'
done
