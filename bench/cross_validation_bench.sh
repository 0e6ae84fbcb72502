#!/usr/bin/env bash
# The search's cross-validation (--krizove 5) on the full CANOPEX data in
# /work/shared/data/canopex (or CANOPEX=folder): 5,797 catchments, settings
# 1 2.0 1 1.3 1 0.9 0.1 1 0, normalisation 6, donor rules 0.6 0.6 5 with the
# model's nse_<model>.txt.
#   table: per model, the in-sample best and the cross-validated score, each
#          with its 90 % interval, beside the baselines (--vsechny N
#          --souradnice 2,3 --krizove 5);
#   cost:  GR4J-CN, the plain search against --krizove 5 on --vsechny 3 and
#          --vsechny 4, both on cores 0 and 1 (taskset), runs taking turns,
#          the medians of 3 wall and processor times and their ratio.
#
#   bench/cross_validation_bench.sh [build folder [table|cost]]   (default: build/release, both)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
what=${2:-all}
data=${CANOPEX:-/work/shared/data/canopex}
work=${BENCH_DIR:-$repo/build/cross_validation_bench}
mkdir -p "$work"

# folder MODEL: the working folder $work/MODEL.
folder() {
  local dir=$work/$1
  rm -rf "$dir"
  mkdir -p "$dir/settings" "$dir/input_data" "$dir/errors"
  cp "$data/nenorm_deskriptory_povodi.txt" "$dir/input_data/"
  cp "$data/parametry_modelu_$1.txt" "$dir/input_data/parametry_modelu.txt"
  cp "$data/nse_$1.txt" "$dir/input_data/ucinnost_kalibrace.txt"
  echo '1 2.0 1 1.3 1 0.9 0.1 1 0' >"$dir/settings/settings_clus.txt"
  echo '4 6' >"$dir/settings/settings_deskriptory.txt"
  printf '0.6\n0.6\n5\n' >"$dir/settings/settings_darci.txt"
}

if [ "$what" != cost ]; then
  for run in "gr4jcn 4" "gr4jcn 3" "hmets 3" "mohyse 3"; do
    read -r model n <<<"$run"
    folder "$model"
    (cd "$work/$model" && taskset -c 0,1 "$bin/hledani_deskriptoru" --vsechny "$n" --souradnice 2,3 --krizove 5 \
      </dev/null >console.txt 2>/dev/null)
    echo "== $model --vsechny $n"
    sed -n '/^srovnani se zakladnimi/,$p' "$work/$model/console.txt" | grep -v '^zapsano'
  done
fi
[ "$what" = table ] && exit 0

# time_search N OPTIONS...: "processor wall" seconds of one search.
time_search() {
  local n=$1
  shift
  (cd "$work/gr4jcn" && /usr/bin/time -f '%U %S %e' -o "$work/time.txt" taskset -c 0,1 "$bin/hledani_deskriptoru" \
    --vsechny "$n" "$@" </dev/null >/dev/null 2>/dev/null)
  awk '{printf "%.2f %.2f\n", $1 + $2, $3}' "$work/time.txt"
}
median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

folder gr4jcn
printf '%-12s %10s %10s %10s %10s %8s %8s\n' search "plain cpu" "plain wall" "K=5 cpu" "K=5 wall" "cpu x" "wall x"
for n in 3 4; do
  pc=() pw=() kc=() kw=()
  for _ in 1 2 3; do
    read -r c w < <(time_search "$n"); pc+=("$c"); pw+=("$w")
    read -r c w < <(time_search "$n" --krizove 5); kc+=("$c"); kw+=("$w")
  done
  a=$(median3 "${pc[@]}") b=$(median3 "${pw[@]}") c=$(median3 "${kc[@]}") d=$(median3 "${kw[@]}")
  printf '%-12s %10s %10s %10s %10s %8.3f %8.3f\n' "--vsechny $n" "$a" "$b" "$c" "$d" \
    "$(echo "$c / $a" | bc -l)" "$(echo "$d / $b" | bc -l)"
done
