#!/usr/bin/env bash
# Times vyhodnoceni_kombinaci on a large synthetic run against cat reading the
# same result files into /dev/null, side by side in one script run, and
# reports the ratio and the tool's peak memory.
#
#   bench/evaluation_bench.sh [path/to/vyhodnoceni_kombinaci]
#
# The working folder is made under /tmp and removed at the end. The script
# also times the comparison (--souradnice, with 1000 resamples and with 1)
# and the deviation in percent of the spread (--odchylka rozpeti). Sizes can be
# changed through COMBINATIONS, TARGETS, PARAMETERS and REPEATS. The script
# ends with status 1 when the tool fails or misses a target: at most 10 times
# the time of cat, peak memory under 200 MB.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$here/build/release/vyhodnoceni_kombinaci}
combinations=${COMBINATIONS:-200}
targets=${TARGETS:-5797}
parameters=${PARAMETERS:-6}
repeats=${REPEATS:-5}
max_ratio=10
max_memory_kb=$((200 * 1024))

[ -x "$tool" ] || { echo "missing executable: $tool (build it first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package: time)" >&2; exit 1; }

work=$(mktemp -d /tmp/evaluation_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

# --- A synthetic working folder: MD run, one folder per combination. ---------
mkdir -p "$work/settings" "$work/input_data"
printf '1\t2.0\t1\t1.5\t1\t0.9\t0.2\t1\t0\n' > "$work/settings/settings_clus.txt"
for ((k = 1; k <= combinations; k++)); do mkdir -p "$work/output_data/output_data_$k"; done

echo "generating $combinations combinations x $targets targets x $parameters parameters in $work"
awk -v combinations="$combinations" -v targets="$targets" -v parameters="$parameters" -v folder="$work" '
BEGIN {
    srand(20240601)
    list = folder "/settings/kombinace_deskriptoru.txt"
    for (k = 1; k <= combinations; k++) {
        printf "%d\t%d\t%d\t%d\n", 1 + k % 4, 5 + k % 3, 8 + k % 5, 13 + k % 4 > list
        deviations = sprintf("%s/output_data/output_data_%d/odchylky_pro_vsechna_ungage_povodi_MD.txt", folder, k)
        counts = sprintf("%s/output_data/output_data_%d/pocet_povodi_MD.txt", folder, k)
        spread = 20 + (k % 17) * 3
        for (i = 1; i <= targets; i++) {
            id = 1000000 + 17 * i
            donors = rand() < 0.04 ? 0 : 1 + int(rand() * 9)
            line = sprintf("%.4f\t", id)
            for (p = 1; p <= parameters; p++) {
                if (donors == 0) line = line "-nan\t"
                else if (rand() < 0.002) line = line "inf\t"
                else line = line sprintf("%.4f\t", -log(1 - rand()) * spread * p)
            }
            print line > deviations
            printf "%d\t %d\n", id, donors > counts
        }
        close(deviations)
        close(counts)
    }
    # The gauged tables: calibrated parameters (the second changes sign), and
    # descriptors with latitude and longitude in columns 1 and 2.
    for (i = 1; i <= targets; i++) {
        id = 1000000 + 17 * i
        line = sprintf("%d", id)
        for (p = 1; p <= parameters; p++) line = line sprintf("\t%.6g", p == 2 ? rand() * 20 - 10 : 0.01 + rand() * 100 * p)
        print line > (folder "/input_data/parametry_modelu.txt")
        printf "%d\t%.5f\t%.5f\t%.3f\n", id, 25 + rand() * 45, -140 + rand() * 80, rand() > folder "/input_data/nenorm_deskriptory_povodi.txt"
    }
}'

files=("$work"/output_data/output_data_*/odchylky_pro_vsechna_ungage_povodi_MD.txt
       "$work"/output_data/output_data_*/pocet_povodi_MD.txt)
bytes=$(cat "${files[@]}" | wc -c)
lines=$(cat "${files[@]}" | wc -l)
echo "result files: ${#files[@]}, $lines lines, $((bytes / 1024 / 1024)) MiB"

# --- Timing: best of REPEATS wall times, cat and the tool in turn. ------------
now() { date +%s%N; }
best_cat=0
best_tool=0
for ((r = 1; r <= repeats; r++)); do
    start=$(now); cat "${files[@]}" > /dev/null; took=$(($(now) - start))
    ((best_cat == 0 || took < best_cat)) && best_cat=$took
    start=$(now); "$tool" --pracovni-slozka "$work" > /dev/null; took=$(($(now) - start))
    ((best_tool == 0 || took < best_tool)) && best_tool=$took
done

# For scale: the same bytes as one file, which spares cat its per-file cost
# (on some virtual machines that cost dominates the side-by-side figure).
cat "${files[@]}" > "$work/all_results.txt"
best_one=0
for ((r = 1; r <= repeats; r++)); do
    start=$(now); cat "$work/all_results.txt" > /dev/null; took=$(($(now) - start))
    ((best_one == 0 || took < best_one)) && best_one=$took
done
rm -f "$work/all_results.txt"

# The comparison: the baselines and the bootstrap of the 20 best and the
# baselines (22 schemes of all the targets), with 1000 resamples and with 1,
# whose difference is the bootstrap's own cost.
best_of() {
    local best=0 took start
    for ((r = 1; r <= repeats; r++)); do
        start=$(now); "$tool" --pracovni-slozka "$work" "$@" > /dev/null 2>&1; took=$(($(now) - start))
        ((best == 0 || took < best)) && best=$took
    done
    echo "$best"
}
best_comparison=$(best_of --souradnice 1,2)
best_one_resample=$(best_of --souradnice 1,2 --prevzorkovani 1)
best_spread=$(best_of --odchylka rozpeti)

/usr/bin/time -v "$tool" --pracovni-slozka "$work" > "$work/console.txt" 2> "$work/time.txt"
peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")

ratio=$(awk -v t="$best_tool" -v c="$best_cat" 'BEGIN { printf "%.1f", t / c }')
printf 'cat  (best of %d): %8.3f s\n' "$repeats" "$(awk -v n="$best_cat" 'BEGIN { print n / 1e9 }')"
printf 'tool (best of %d): %8.3f s\n' "$repeats" "$(awk -v n="$best_tool" 'BEGIN { print n / 1e9 }')"
echo "ratio tool / cat: $ratio (target: at most $max_ratio)"
printf 'for scale, cat of the same bytes as one file (best of %d): %.3f s, tool / that: %s\n' "$repeats" \
    "$(awk -v n="$best_one" 'BEGIN { print n / 1e9 }')" "$(awk -v t="$best_tool" -v c="$best_one" 'BEGIN { printf "%.1f", t / c }')"
echo "peak memory of the tool: $((peak_kb / 1024)) MiB ($peak_kb kB; target: under 200 MB)"
seconds() { awk -v n="$1" 'BEGIN { printf "%.3f", n / 1e9 }'; }
echo "tool --souradnice 1,2 (best of $repeats): $(seconds "$best_comparison") s; with --prevzorkovani 1: $(seconds "$best_one_resample") s; the bootstrap of 1000 resamples: $(seconds $((best_comparison - best_one_resample))) s"
echo "tool --odchylka rozpeti (best of $repeats): $(seconds "$best_spread") s"
head -n 9 "$work/console.txt" | tail -n 4

ok=1
awk -v r="$ratio" -v m="$max_ratio" 'BEGIN { exit !(r <= m) }' || { echo "MISSED: ratio above $max_ratio"; ok=0; }
((peak_kb < max_memory_kb)) || { echo "MISSED: peak memory"; ok=0; }
((ok)) && echo "targets met"
((ok))
