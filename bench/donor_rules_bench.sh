#!/usr/bin/env bash
# The donor rules on the full CANOPEX GR4J-CN data in bench/data (5,797
# catchments, the efficiency of each calibration in nse_gr4jcn.txt): the
# leave-one-out run of vyber_donoru and the evaluation of the 20 best
# combinations of 4 descriptors that hledani_deskriptoru --vsechny 4 finds
# without rules (settings 1 2.0 1 1.3 1 0.9 0.1 1 0, normalisation 6), under
# several settings_darci.txt, and for each the score of the best combination
# without rules (1 2 3 6) and the best of the 20 under the rules.
#
#   bench/donor_rules_bench.sh [build folder]      (default: build/release)
#
# Scores over different targets do not compare: min_ucinnost_cile decides
# which targets count, so compare rows with the same min_ucinnost_cile. Each
# run writes some 700,000 files: the working folder goes to /dev/shm where it
# is there (BENCH_DIR chooses another), since deleting them from a disk takes
# longer than the run.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
data=$repo/bench/data
default_work=$repo/build/donor_rules_bench
[ -d /dev/shm ] && default_work=/dev/shm/donor_rules_bench
work=${BENCH_DIR:-$default_work}
source "$repo/bench/workloads.sh"

# The 20 best of the search without rules, in rank order.
best_20=$'1\t2\t3\t6\n1\t2\t3\t16\n2\t3\t6\t16\n1\t2\t3\t7\n2\t3\t6\t7\n1\t2\t3\t14\n2\t3\t6\t10\n2\t3\t6\t14\n2\t3\t6\t12\n1\t2\t3\t10\n2\t3\t7\t16\n1\t2\t3\t11\n1\t2\t3\t12\n2\t3\t6\t9\n2\t3\t14\t16\n2\t3\t6\t11\n1\t2\t3\t15\n2\t3\t11\t16\n1\t2\t3\t9\n2\t3\t6\t15'

printf '%-26s %-13s %8s %8s %9s %8s   %-22s %8s\n' settings_darci "combination" povodi bez_daru skore podil "best of the 20" skore
# One line per rule set: min_ucinnost_darce min_ucinnost_cile max_darcu, or "none".
for rules in none "0.6 -inf 0" "-inf -inf 5" "0.6 -inf 5" "-inf 0.6 0" "0.6 0.6 0" "-inf 0.6 5" "0.6 0.6 5"; do
  make_folder R '1' parametry_modelu_gr4jcn.txt '1 2.0 1 1.3 1 0.9 0.1 1 0' '4 6' "$best_20"
  if [ "$rules" != none ]; then
    printf '%s\n' $rules >"$work/R/settings/settings_darci.txt"
    cp "$data/nse_gr4jcn.txt" "$work/R/input_data/ucinnost_kalibrace.txt"
  fi
  (cd "$work/R" && "$bin/vyber_donoru" </dev/null >/dev/null && "$bin/vyhodnoceni_kombinaci" >/dev/null)
  ranking=$work/R/output_data/vyhodnoceni_MD.txt
  # kombinace 1 is 1 2 3 6; columns: poradi kombinace d1..d4 povodi bez_daru skore podil_s_darci
  first=$(awk -F'\t' '$2 == 1 {print $7, $8, $9, $10}' "$ranking")
  best=$(awk -F'\t' 'NR == 2 {print $3 " " $4 " " $5 " " $6, $9}' "$ranking")
  read -r povodi bez skore podil <<<"$first"
  printf '%-26s %-13s %8s %8s %9s %8s   %-22s %8s\n' "$rules" "1 2 3 6" "$povodi" "$bez" "$skore" "$podil" \
    "${best% *}" "${best##* }"
  rm -rf "$work/R"
done
