#!/usr/bin/env bash
# Whether the intervals of prenos_parametru --interval reach their
# probability, on CANOPEX GR4J-CN (bench/data, with the NSE of every
# calibration): a random tenth (Python's random.Random(20261215)) of the
# catchments whose calibration has NSE >= 0.6 is held out as ungauged, every
# other catchment is gauged, with the efficiency table and settings_darci.txt
# 0.6 0.6 <max_darcu>. The transfer applies the combination 1 2 3 6 (area,
# latitude, longitude, elevation: the best of hledani_deskriptoru --vsechny 4
# on all catchments), settings 1 2.0 1 1.3 1 0.9 0.1 1 0, normalisation 6,
# with --interval 0.9. Per parameter it prints the share of held-out
# catchments whose calibrated value lies within its interval and within the
# donors' range (rozpeti_parametru), the median width of both, and the share
# of the intervals that lie within the feasible range (the possible donors'
# calibrated values, NSE >= 0.6, or settings/meze_parametru.txt); then the
# time of the transfer with and without --interval (best of 3 each).
#
#   bench/interval_coverage.sh [build folder]      (default: build/release)
#
# Runs with max_darcu 0 and 5, and with max_darcu 0 and meze_parametru.txt
# holding the bounds the CANOPEX calibration searched within (X1 1..750, X2
# -10..10, X3 1..400, X4 0.5..10, CemaNeige X1 0..10, CemaNeige X2 0..1).
# Ends with status 1 when a share of the intervals lies more than 5 points
# from 90 %, or an interval leaves the feasible range.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
data=$repo/bench/data
work=${BENCH_DIR:-$repo/build/interval_coverage}
python=/usr/bin/python3
rm -rf "$work"
mkdir -p "$work"

# The held-out IDs, one per line.
"$python" - "$data/nse_gr4jcn.txt" >"$work/held_out.txt" <<'PY'
import math, random, sys
good = sorted(int(line.split()[0]) for line in open(sys.argv[1])
              if line.strip() and float(line.split()[1]) >= 0.6)
for catchment in sorted(random.Random(20261215).sample(good, len(good) // 10)):
    print(catchment)
PY

# make_folder MAX_DARCU: the working folder $work/F<max_darcu>.
make_folder() {
  local dir=$work/F$1
  mkdir -p "$dir/settings" "$dir/input_data" "$dir/errors"
  local held='NR == FNR {held[$1] = 1; next}'
  awk -F'\t' "$held !(\$1 in held)" "$work/held_out.txt" "$data/nenorm_deskriptory_povodi.txt" \
    >"$dir/input_data/nenorm_deskriptory_povodi.txt"
  awk -F'\t' "$held !(\$1 in held)" "$work/held_out.txt" "$data/parametry_modelu_gr4jcn.txt" \
    >"$dir/input_data/parametry_modelu.txt"
  awk -F'\t' "$held (\$1 in held)" "$work/held_out.txt" "$data/nenorm_deskriptory_povodi.txt" \
    >"$dir/input_data/nenorm_deskriptory_nepozorovanych_povodi.txt"
  awk -F'\t' "$held (\$1 in held)" "$work/held_out.txt" "$data/parametry_modelu_gr4jcn.txt" >"$dir/held_out_parameters.txt"
  cp "$data/nse_gr4jcn.txt" "$dir/input_data/ucinnost_kalibrace.txt"
  echo '1 2.0 1 1.3 1 0.9 0.1 1 0' >"$dir/settings/settings_clus.txt"
  echo '4 6' >"$dir/settings/settings_deskriptory.txt"
  printf '1\t2\t3\t6\n' >"$dir/settings/kombinace_deskriptoru.txt"
  printf '0.6\n0.6\n%s\n' "$1" >"$dir/settings/settings_darci.txt"
}

# best_of_3 COMMAND...: the shortest wall time of three runs, in seconds.
best_of_3() {
  local best=
  for _ in 1 2 3; do
    /usr/bin/time -f '%e' -o "$work/time.txt" "$@" </dev/null >/dev/null
    local t
    t=$(cat "$work/time.txt")
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

status=0
echo "held out: $(wc -l <"$work/held_out.txt") of the catchments with NSE >= 0.6"
for run in 0 5 0meze; do
  max=${run%meze}
  make_folder "$max"
  dir=$work/F$max
  rm -f "$dir/settings/meze_parametru.txt"
  if [ "$run" = 0meze ]; then
    printf '1 1 750\n2 -10 10\n3 1 400\n4 0.5 10\n5 0 10\n6 0 1\n' >"$dir/settings/meze_parametru.txt"
  fi
  (cd "$dir" && "$bin/prenos_parametru" --kombinace 1 --interval 0.9 >console.txt)
  echo
  label=
  [ "$run" = 0meze ] && label=", meze_parametru.txt"
  echo "== settings_darci.txt 0.6 0.6 $max$label"
  grep -E '^(pravidla|ucinnost|interval|povodi bez|povodi daleko)' "$dir/console.txt"
  folder=$dir/output_data/prenos_MD_kombinace_1
  "$python" - "$dir/held_out_parameters.txt" "$folder/intervaly_parametru_MD.txt" \
    "$folder/rozpeti_parametru_MD.txt" "$dir/input_data/parametry_modelu.txt" \
    "$dir/input_data/ucinnost_kalibrace.txt" "$dir/settings/meze_parametru.txt" <<'PY' || status=1
import math, os, statistics, sys
truth = {line.split()[0]: [float(v) for v in line.split()[1:]] for line in open(sys.argv[1]) if line.strip()}
# The feasible range: the possible donors' (NSE >= 0.6) calibrated values,
# or the bounds of meze_parametru.txt.
nse = {line.split()[0]: float(line.split()[1]) for line in open(sys.argv[5]) if line.strip()}
gauged = [line.split() for line in open(sys.argv[4]) if line.strip()]
eligible = [[float(v) for v in r[1:]] for r in gauged if nse[r[0]] >= 0.6]
feasible = [(min(r[h] for r in eligible), max(r[h] for r in eligible)) for h in range(len(eligible[0]))]
if os.path.exists(sys.argv[6]):
    for line in open(sys.argv[6]):
        if line.strip():
            p, lo, hi = line.split()
            feasible[int(p) - 1] = (float(lo), float(hi))
def bounds(path):
    rows = [line.split('\t') for line in open(path).read().splitlines()[1:]]
    return {r[0]: [(float(r[1 + 2 * h]), float(r[2 + 2 * h])) for h in range((len(r) - 1) // 2)] for r in rows}
intervals, ranges = bounds(sys.argv[2]), bounds(sys.argv[3])
print("%-4s %9s %9s %14s %9s %14s %9s %21s" % ("", "with", "interval", "median width", "range", "median width",
                                              "feasible", "interval in feasible"))
fault = False
for h in range(len(next(iter(truth.values())))):
    inside = within = feasible_inside = 0
    widths, spans = [], []
    served = [i for i in truth if not math.isnan(intervals[i][h][0])]
    flo, fhi = feasible[h]
    for i in served:
        c = truth[i][h]
        lo, hi = intervals[i][h]
        rlo, rhi = ranges[i][h]
        inside += lo <= c <= hi
        within += rlo <= c <= rhi
        feasible_inside += flo <= lo <= hi <= fhi
        widths.append(hi - lo)
        spans.append(rhi - rlo)
    share = 100.0 * inside / len(served)
    fault = fault or abs(share - 90.0) > 5.0 or feasible_inside != len(served)
    print("p%-3d %9d %8.1f%% %14.4g %8.1f%% %14.4g %4.4g..%-4.4g %20.1f%%" % (
        h + 1, len(served), share, statistics.median(widths), 100.0 * within / len(served),
        statistics.median(spans), flo, fhi, 100.0 * feasible_inside / len(served)))
sys.exit(1 if fault else 0)
PY
done

echo
echo "== cost of --interval (settings_darci.txt 0.6 0.6 0, best of 3)"
dir=$work/F0
plain=$(cd "$dir" && best_of_3 "$bin/prenos_parametru" --kombinace 1)
with=$(cd "$dir" && best_of_3 "$bin/prenos_parametru" --kombinace 1 --interval)
printf 'without --interval %6.2f s\nwith --interval    %6.2f s\n' "$plain" "$with"
exit "$status"
