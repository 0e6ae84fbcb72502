#!/usr/bin/env bash
# Times hledani_deskriptoru --vsechny 4 over the 16 CANOPEX descriptors on all
# 5,797 catchments (1,820 combinations, 10.6 million target passes; GR4J-CN;
# settings 1 2.0 1 1.3 1 0.9 0.1 1 0; normalisation 6) against the same
# search as a plain NumPy/SciPy script (bench/peer_search.py, Debian's
# python3-numpy and python3-scipy), side by side in one run; then the rate
# with 1 and 2 workers and how the time grows with the catchments and with N,
# the figures that size a cluster run.
#
#   bench/search_bench.sh            the comparison and the sizing figures
#   bench/search_bench.sh compare    the comparison only
#
# BENCH_OTHER=path also times another build of hledani_deskriptoru (the
# previous main, say) in the comparison, its runs taking turns with this
# build's, and checks that both write the same ranking.
#
# Ends with status 1 when the search takes more than a third of the script's
# time, uses more than 128 MB, or ranks the ten best otherwise than the script.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
data=$repo/bench/data
work=${BENCH_DIR:-$repo/build/search_bench}
what=${1:-all}
python=/usr/bin/python3

cmake --preset release >/dev/null
cmake --build --preset release --target hledani_deskriptoru >/dev/null
tool=$repo/build/release/hledani_deskriptoru
source "$repo/bench/workloads.sh"
mkdir -p "$work"

# search NAME FILTER N [taskset CPUs [TOOL]]: one search; prints wall seconds and peak MB.
search() {
  local name=$1 filter=$2 n=$3 cpus=${4:-} program=${5:-$tool}
  make_folder "$name" "$filter" parametry_modelu_gr4jcn.txt '1 2.0 1 1.3 1 0.9 0.1 1 0' '4 6' ''
  local run=("$program" --vsechny "$n")
  [ -n "$cpus" ] && run=(taskset -c "$cpus" "${run[@]}")
  (cd "$work/$name" && /usr/bin/time -f '%e %M' -o "$work/time.txt" "${run[@]}" </dev/null >console.txt 2>/dev/null)
  awk '{printf "%s %.1f\n", $1, $2 / 1024}' "$work/time.txt"
}

median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

echo "== search against the NumPy/SciPy script: --vsechny 4, 5,797 catchments, 1,820 combinations"
peer_line=$(cd "$work" && /usr/bin/time -f '%e %M' -o peer_time.txt "$python" "$repo/bench/peer_search.py" --n 4 --out peer_4.tsv)
peer_wall=$(awk '{print $1}' "$work/peer_time.txt")
peer_mb=$(awk '{printf "%.1f", $2 / 1024}' "$work/peer_time.txt")
walls=() mbs=() other_walls=() other_mbs=()
for _ in 1 2 3; do
  read -r wall mb < <(search S4 '1' 4)
  walls+=("$wall") mbs+=("$mb")
  if [ -n "${BENCH_OTHER:-}" ]; then
    cp "$work/S4/output_data/hledani_MD/vsechny_4.txt" "$work/ranking_this.txt"
    read -r wall mb < <(search S4 '1' 4 '' "$BENCH_OTHER")
    other_walls+=("$wall") other_mbs+=("$mb")
  fi
done
wall=$(median3 "${walls[@]}")
mb=$(median3 "${mbs[@]}")
ratio=$(echo "$wall / $peer_wall" | bc -l)
printf '%-28s %9s %10s %12s\n' "" wall_s peak_MB combinations/s
printf '%-28s %9.2f %10s %12.1f\n' "peer_search.py (1 process)" "$peer_wall" "$peer_mb" "$(echo "1820 / $peer_wall" | bc -l)"
printf '%-28s %9.2f %10s %12.1f\n' "hledani_deskriptoru" "$wall" "$mb" "$(echo "1820 / $wall" | bc -l)"
if [ -n "${BENCH_OTHER:-}" ]; then
  other_wall=$(median3 "${other_walls[@]}")
  printf '%-28s %9.2f %10s %12.1f\n' "other build (BENCH_OTHER)" "$other_wall" "$(median3 "${other_mbs[@]}")" \
    "$(echo "1820 / $other_wall" | bc -l)"
  printf 'walls, this build: %s; other build: %s\n' "${walls[*]}" "${other_walls[*]}"
  printf 'ratio this / other build: %.3f\n' "$(echo "$wall / $other_wall" | bc -l)"
  if cmp -s "$work/ranking_this.txt" "$work/S4/output_data/hledani_MD/vsechny_4.txt"; then
    echo "the same ranking as the other build: yes"
  else
    echo "the same ranking as the other build: NO"
    failed_other=1
  fi
fi
printf 'ratio search / script: %.3f (at most 0.333)\n' "$ratio"

# The ten best of both, by combination number.
ours=$(awk -F'\t' 'NR > 1 && NR <= 11 {print $2}' "$work/S4/output_data/hledani_MD/vsechny_4.txt" | tr '\n' ' ')
theirs=$(printf '%s\n' "$peer_line" | awk '/kombinace/ {table = 1; next} table && NF >= 5 {print $2}' | head -10 | tr '\n' ' ')
same=no
[ "$ours" = "$theirs" ] && same=yes
echo "the same ten best as the script: $same ($ours)"

failed=${failed_other:-0}
(($(echo "$ratio > 1 / 3" | bc -l))) && failed=1
(($(echo "$mb > 128" | bc -l))) && failed=1
[ "$same" = yes ] || failed=1
[ "$what" = compare ] && exit $failed

echo
echo "== workers (--vsechny 4, 5,797 catchments)"
read -r one_wall _ < <(search S4 '1' 4 0)
printf '1 worker:  %7.2f s  %7.1f combinations/s\n' "$one_wall" "$(echo "1820 / $one_wall" | bc -l)"
printf '2 workers: %7.2f s  %7.1f combinations/s\n' "$wall" "$(echo "1820 / $wall" | bc -l)"

echo
echo "== catchments (--vsechny 4, 2 workers)"
for catchments in 1000 2000 5797; do
  read -r w m < <(search "C$catchments" "\$1 <= $catchments" 4)
  printf '%5d catchments: %7.2f s  %7.1f combinations/s  %6.1f MB\n' "$catchments" "$w" "$(echo "1820 / $w" | bc -l)" "$m"
done

echo
echo "== combination size (5,797 catchments, 2 workers)"
for n in 2 3 4 5 6; do
  count=$("$python" -c "import math; print(math.comb(16, $n))")
  read -r w m < <(search "N$n" '1' "$n")
  printf 'N = %d: %5d combinations %8.2f s  %7.1f combinations/s  %6.1f MB\n' "$n" "$count" "$w" "$(echo "$count / $w" | bc -l)" "$m"
done
exit $failed
