#!/usr/bin/env bash
# The search over schemes on the full CANOPEX data (5,797 catchments): for
# each model (GR4J-CN, HMETS, MOHYSE) under settings_darci.txt 0.6 0.6 0 (the
# rules on the model's own efficiencies, nse_<model>.txt; no cap, the search
# chooses the number of donors), settings 1 2.0 1 1.3 1 0.9 0.1 1 0,
# normalisation 6, hledani_deskriptoru --vsechny N --poloha --souradnice 2,3
# --schemata --krizove 5 (N = 3, or SCHEMES_SIZE; SCHEMES_OPTIONS adds or
# narrows): the in-sample best with its scheme, the cross-validated choice,
# spatial proximity at its cross-validated k and rule and at k = 5, each score
# with its 90 % interval under both deviation measures and the shares of the
# comparison file (the best against each baseline, the cross-validated choice
# against spatial proximity at its cross-validated choice); spatial
# proximity's best in-sample k of the sweep under each measure; the
# recommendation; the processor and wall seconds.
#
#   bench/schemes_bench.sh [build folder [canopex folder]]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
data=${2:-/work/shared/data/canopex}
work=${BENCH_DIR:-$repo/build/schemes_bench}
size=${SCHEMES_SIZE:-3}
models=${SCHEMES_MODELS:-gr4jcn hmets mohyse}
source "$repo/bench/workloads.sh"
mkdir -p "$work"

for model in $models; do
  folder=S_$model
  make_folder "$folder" '1' "parametry_modelu_$model.txt" '1 2.0 1 1.3 1 0.9 0.1 1 0' "$size 6" ''
  printf '%s\n' 0.6 0.6 0 >"$work/$folder/settings/settings_darci.txt"
  cp "$data/nse_$model.txt" "$work/$folder/input_data/ucinnost_kalibrace.txt"
  (cd "$work/$folder" && /usr/bin/time -f '%U %S %e' -o "$work/time_$model.txt" "$bin/hledani_deskriptoru" \
    --vsechny "$size" --poloha --souradnice 2,3 --schemata --krizove 5 ${SCHEMES_OPTIONS:-} </dev/null \
    >"$work/console_$model.txt" 2>/dev/null)
  results=$work/$folder/output_data/hledani_MD
  cp "$results/srovnani_$size.txt" "$work/srovnani_$model.txt"
  read -r user system wall <"$work/time_$model.txt"
  echo "== $model: $(awk -F'\t' 'NR == 2 {print "best c. " $2 " (" $3 " " $4 " " $5 ", " $6 ")"}' "$results/vsechny_$size.txt"), processor $(awk "BEGIN {printf \"%.1f\", $user + $system}") s, wall $wall s"
  comparison_rows "$work/srovnani_$model.txt" '
    $1 ~ /_k[0-9]+$/ {
      if (!(bp) || $c["skore" p] + 0 < bp) { bp = $c["skore" p] + 0; np = $1 }
      if (!(bs) || $c["skore" s] + 0 < bs) { bs = $c["skore" s] + 0; ns = $1 }
    }
    END { printf "spatial proximity best in-sample: %s %.4f (percent), %s %.4f (spread)\n", np, bp, ns, bs }'
  grep -E '^(prostorova blizkost krizova:|doporuceni:|krizove overene skore|skupina )' "$work/console_$model.txt"
done
