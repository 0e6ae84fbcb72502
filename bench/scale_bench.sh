#!/usr/bin/env bash
# A search at scale in bounded memory: a synthetic working folder of 125
# descriptors x 60 catchments (bench/synthetic_folder.py, fixed seed), and
# hledani_deskriptoru --vsechny 4 --nejlepsich 10000 (9,691,375 combinations)
# computed in 16 parts one after another, then merged. It measures each
# part's and the merge's wall time and peak memory (/usr/bin/time, Debian
# package time), the parts' total size and the whole wall time. Then, on the
# first 40 descriptors (91,390 combinations), it checks that the merged best
# 10,000 of 16 parts are to the byte the first 10,000 lines of the ranking of
# a whole search that keeps every combination, and that the merged files are
# those of a whole search with --nejlepsich 10000.
#
#   bench/scale_bench.sh [DESCRIPTORS]     (default 125; fewer for a quick try)
#
# Ends with status 1 when a part or the merge peaks above 128 MB or a check
# fails. It takes a long while on 2 cores: run it when nothing else runs.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=${BENCH_DIR:-$repo/build/scale_bench}
descriptors=${1:-125}
parts=16
best=10000
limit_kb=$((128 * 1024))

cmake --preset release >/dev/null
cmake --build --preset release --target hledani_deskriptoru >/dev/null
tool=${BENCH_TOOL:-$repo/build/release/hledani_deskriptoru}
rm -rf "$work"
mkdir -p "$work"
failed=0

# timed NAME COMMAND...: runs in the folder $folder; records "wall_s peak_kB".
timed() {
  local name=$1
  shift
  (cd "$folder" && /usr/bin/time -f '%e %M' -o "$work/$name.time" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err") ||
    { echo "$name failed:"; cat "$work/$name.err"; exit 1; }
  read -r wall kb <"$work/$name.time"
  printf '%-10s %9.1f s %8.1f MB\n' "$name" "$wall" "$(echo "$kb / 1024" | bc -l)"
  ((kb <= limit_kb)) || { echo "  above 128 MB"; failed=1; }
}

echo "== --vsechny 4 --nejlepsich $best of $descriptors descriptors x 60 catchments in $parts parts"
folder=$work/S$descriptors
python3 "$repo/bench/synthetic_folder.py" "$folder" "$descriptors" 60
search=(--vsechny 4 --nejlepsich "$best")
start=$(date +%s.%N)
for ((slice = 1; slice <= parts; slice++)); do
  timed "part_$slice" "$tool" "${search[@]}" --cast "$slice/$parts"
done
timed merge "$tool" "${search[@]}" --sloucit "$parts"
end=$(date +%s.%N)
grep -E "^(hledani deskriptoru|ponechava)" "$work/merge.out"
bytes=$(cat "$folder"/output_data/hledani_MD/vsechny_4_cast_*_z_$parts.txt | wc -c)
printf 'parts: %d files, %.1f MB in all\n' "$parts" "$(echo "$bytes / 1048576" | bc -l)"
printf 'wall time, parts and merge: %.0f s\n' "$(echo "$end - $start" | bc -l)"
ls -l "$folder/output_data/hledani_MD/" | awk '!/_cast_/ && NF > 5 {print "  " $5 "\t" $9}'

echo
echo "== the merged best $best against whole searches: 40 descriptors, 91,390 combinations"
folder=$work/S40
python3 "$repo/bench/synthetic_folder.py" "$folder" 40 60
results=$folder/output_data/hledani_MD
timed every "$tool" --vsechny 4
head -$((best + 1)) "$results/vsechny_4.txt" >"$work/full_head.txt"
timed whole_best "$tool" "${search[@]}"
mkdir -p "$work/whole"
cp "$results"/vsechny_4.txt "$results"/vsechny_4.html "$results"/nejlepsi_kombinace_4.txt "$results"/deskriptory_4.txt "$work/whole/"
for ((slice = 1; slice <= parts; slice++)); do
  (cd "$folder" && "$tool" "${search[@]}" --cast "$slice/$parts" </dev/null >/dev/null 2>&1)
done
timed merge_40 "$tool" "${search[@]}" --sloucit "$parts"
check() {
  if cmp -s "$1" "$2"; then echo "same: $3"; else echo "DIFFERENT: $3"; failed=1; fi
}
check "$work/full_head.txt" "$results/vsechny_4.txt" "merged best $best = the first $best lines of the whole ranking"
for name in vsechny_4.txt vsechny_4.html nejlepsi_kombinace_4.txt deskriptory_4.txt; do
  check "$work/whole/$name" "$results/$name" "merged $name = the whole search's"
done
exit $failed
