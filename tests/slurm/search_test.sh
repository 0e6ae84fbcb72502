#!/usr/bin/env bash
# The sliced search through a real local Slurm (local_slurm.sh): the example's
# search in 4 parts via spustit_hledani.sh --cekat gives the single process's
# result to the byte; so it does with one running task requeued; and with a
# part deleted after the run, the merge names it and the command that reruns
# it, and a resubmission reruns only that task and ends the same; and a search
# that keeps its best 5 (--nejlepsich) in 4 parts gives the single process's
# files of the same search, whose ranking is the first 5 lines of the full
# one. Results are checked in the files the jobs wrote, never by exit codes
# alone.
#
#   search_test.sh REPOSITORY HLEDANI_DESKRIPTORU
set -euo pipefail
repo=$1 program=$2
eval "$(bash "$repo/tests/slurm/local_slurm.sh" env)"
submit=$repo/slurm/spustit_hledani.sh
search=(--vsechny 3 --deskriptory 1-6)
results=(vsechny_3.txt vsechny_3.html nejlepsi_kombinace_3.txt)

work=$(mktemp -d /tmp/vyber_donoru_slurm_test.XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; for log in "$work"/*/output_data/slurm/*.out; do [ -f "$log" ] && { echo "== $log"; cat "$log"; }; done >&2; exit 1; }

new_folder() {
  cp -r "$repo/examples/new_england" "$work/$1"
}

# The single process's result, the reference.
new_folder single
(cd "$work/single" && "$program" "${search[@]}" >/dev/null 2>&1) || fail "the single process search"
same_as_single() {
  local name single=${2:-single}
  for name in "${results[@]}"; do
    cmp -s "$work/$single/output_data/hledani_MD/$name" "$work/$1/output_data/hledani_MD/$name" ||
      fail "$1: $name differs from the single process's"
  done
}
logs_of() { cat "$work/$1"/output_data/slurm/hledani_*.out; }

echo "== 4 parts with --cekat"
new_folder whole
start=$(date +%s.%N)
bash "$submit" --pracovni-slozka "$work/whole" --casti 4 --cekat --program "$program" --cpus-per-task=2 -- "${search[@]}" \
  >"$work/whole.out" 2>&1 || { cat "$work/whole.out"; fail "spustit_hledani.sh --cekat"; }
printf 'time under Slurm: %.1f s\n' "$(echo "$(date +%s.%N) - $start" | bc -l)"
same_as_single whole
for slice in 1 2 3 4; do
  [ -f "$work/whole/output_data/hledani_MD/vsechny_3_cast_${slice}_z_4.txt" ] || fail "part $slice missing"
done
[ "$(logs_of whole | grep -c '^pracovnich vlaken: 2$')" = 4 ] || fail "a task did not use the 2 CPUs of its job"
grep -q '^hotovo: ' "$work/whole.out" || fail "no result line"

echo "== a running task requeued"
new_folder requeued
# The wrapper holds slice 2 on its first run, so that it is running when it is
# requeued; its rerun (SLURM_RESTART_COUNT=1) goes straight on.
cat >"$work/slow_first_run.sh" <<WRAPPER
#!/usr/bin/env bash
case " \$* " in
  *" --cast 2/4 "*) if [ "\${SLURM_RESTART_COUNT:-0}" = 0 ]; then touch "$work/slice_2_running"; sleep 300; fi ;;
esac
exec "$program" "\$@"
WRAPPER
chmod +x "$work/slow_first_run.sh"
bash "$submit" --pracovni-slozka "$work/requeued" --casti 4 --cekat --program "$work/slow_first_run.sh" -- "${search[@]}" \
  >"$work/requeued.out" 2>&1 &
waiting=$!
for _ in $(seq 120); do [ -f "$work/slice_2_running" ] && break; sleep 1; done
[ -f "$work/slice_2_running" ] || fail "slice 2 never ran"
array=$(sed -n 's/^pole uloh: \([0-9]*\) .*/\1/p' "$work/requeued.out")
scontrol requeue "${array}_2" || fail "scontrol requeue ${array}_2"
wait "$waiting" || { cat "$work/requeued.out"; fail "the requeued search"; }
same_as_single requeued
# (grep -q on a pipe would end the pipe early, a failure under pipefail.)
grep -q '^cast 2/4, .*restart 1' <<<"$(logs_of requeued)" || fail "slice 2 was not run again"

echo "== a part deleted: the merge names it, a resubmission reruns only it"
part=$work/whole/output_data/hledani_MD/vsechny_3_cast_3_z_4.txt
rm "$part" "$work"/whole/output_data/slurm/*.out
merge=$(sbatch --parsable --chdir="$work/whole" --output="$work/whole/output_data/slurm/sloucit_%j.out" \
  "$repo/slurm/sloucit.sbatch" "$program" "$work/whole" 4 "$work/whole/output_data/slurm" -- "${search[@]}")
for _ in $(seq 120); do [ -z "$(squeue -h -j "$merge" 2>/dev/null)" ] && break; sleep 1; done
merge_log=$work/whole/output_data/slurm/sloucit_$merge.out
grep -q '^chybi casti 3 z 4 v output_data/hledani_MD (spustte je znovu: --cast I/4, v Slurmu --array=3)$' "$merge_log" ||
  fail "the merge did not name part 3"
grep -q '^spustte znovu jen chybejici casti: sbatch .*--array=3 .*hledani.sbatch' "$merge_log" ||
  fail "the merge did not print the command for part 3"
bash "$submit" --pracovni-slozka "$work/whole" --casti 4 --cekat --program "$program" --cpus-per-task=1 -- "${search[@]}" \
  >"$work/again.out" 2>&1 || { cat "$work/again.out"; fail "the resubmission"; }
same_as_single whole
[ "$(logs_of whole | grep -c 'je hotova')" = 3 ] || fail "the finished parts were computed again"
grep -q "^zapsano: output_data/hledani_MD/vsechny_3_cast_3_z_4.txt$" <<<"$(logs_of whole)" || fail "part 3 was not computed"
[ "$(logs_of whole | grep -c '^pracovnich vlaken: 1$')" = 1 ] || fail "the task did not keep to the 1 CPU of its job"
echo "== 4 parts keeping the best 5"
new_folder single_best
(cd "$work/single_best" && "$program" "${search[@]}" --nejlepsich 5 >/dev/null 2>&1) || fail "the single process search with --nejlepsich"
head -6 "$work/single/output_data/hledani_MD/vsechny_3.txt" | cmp -s - "$work/single_best/output_data/hledani_MD/vsechny_3.txt" ||
  fail "the best 5 are not the first 5 lines of the full ranking"
new_folder best
bash "$submit" --pracovni-slozka "$work/best" --casti 4 --cekat --program "$program" --cpus-per-task=1 -- "${search[@]}" \
  --nejlepsich 5 >"$work/best.out" 2>&1 || { cat "$work/best.out"; fail "spustit_hledani.sh with --nejlepsich"; }
results+=(deskriptory_3.txt)
same_as_single best single_best
grep -q '^nejlepsich: 5$' "$work/best/output_data/hledani_MD/vsechny_3_cast_1_z_4.txt" || fail "the parts do not keep the best 5"
echo "all passed"
