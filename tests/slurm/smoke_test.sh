#!/usr/bin/env bash
# Checks that the local Slurm cluster really runs jobs the way the tool uses it:
# array tasks side by side, a job that waits for them (afterok), and a requeued
# job that reruns with SLURM_RESTART_COUNT=1. Judged by the files the jobs
# write, since a broken node can report jobs COMPLETED that never ran.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
eval "$(bash "$here/local_slurm.sh" env)"
work=$(mktemp -d /tmp/slurm_smoke.XXXXXX)
chmod 755 "$work"
jobs=()
trap '((${#jobs[@]})) && scancel "${jobs[@]}" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "slurm_smoke: $*" >&2
  for f in "$work"/*; do [[ -f $f ]] && { echo "--- $f"; cat "$f"; } >&2; done
  exit 1
}

# Submits a batch job that runs in the work folder and leaves its id in $job.
submit() {
  local out
  out=$(sbatch --parsable --chdir="$work" --output="$work/%x_%j.out" "$@") ||
    fail "sbatch $* failed"
  job=${out%%;*}
  jobs+=("$job")
}

# Polls every second (sbatch --wait would poll every 32 s) until the jobs have
# left the queue; a dependency that can no longer be met or a node out of
# service fails at once.
wait_gone() {
  local deadline=$((SECONDS + 120)) left
  while left=$(squeue -h -j "$(IFS=,; echo "$*")" -o '%i %T %r'); [[ -n $left ]]; do
    [[ $left == *DependencyNeverSatisfied* ]] && fail "dependency never satisfied: $left"
    [[ $(sinfo -h -N -o %t) =~ ^(drain|drng|down|fail) ]] && fail "node out of service: $(sinfo -h -R -o "%n %E")"
    ((SECONDS < deadline)) || fail "jobs still queued after 120 s: $left"
    sleep 1
  done
}

# Array tasks each write where their id tells, two of them run at once (one on
# each CPU), and a job that depends on them runs only after all of them.
submit --job-name=array --array=0-2 <<'JOB'
#!/bin/bash
echo "task $SLURM_ARRAY_TASK_ID of $SLURM_ARRAY_JOB_ID; $(taskset -cp $$)" > task_$SLURM_ARRAY_TASK_ID
start=$(date +%s.%N); sleep 2; echo "$start $(date +%s.%N)" >> spans
JOB
array=$job
submit --job-name=after --dependency="afterok:$array" --wrap 'ls task_* > after'
after=$job
wait_gone "$array" "$after"
for i in 0 1 2; do
  grep -q "^task $i of $array; pid .* current affinity list: " "$work/task_$i" 2>/dev/null ||
    fail "array task $i of job $array did not write task_$i"
done
[[ $(cat "$work/after" 2>/dev/null) == $'task_0\ntask_1\ntask_2' ]] ||
  fail "the afterok job $after did not run after all three array tasks"
sort -n "$work/spans" | awk 'NR > 1 && $1 < end { both = 1 } { end = $2 } END { exit !both }' ||
  fail "the tasks of array job $array ran one at a time, not side by side"

# A requeued job is killed, whole, and runs again with SLURM_RESTART_COUNT=1.
submit --job-name=requeue <<'JOB'
#!/bin/bash
echo "restart ${SLURM_RESTART_COUNT:-0}" >> runs
if [ "${SLURM_RESTART_COUNT:-0}" = 0 ]; then sleep 300 & echo $! > sleep_pid; wait; fi
JOB
requeued=$job
deadline=$((SECONDS + 60))
until [[ -s $work/sleep_pid ]]; do
  ((SECONDS < deadline)) || fail "job $requeued did not start within 60 s"
  sleep 1
done
scontrol requeue "$requeued" || fail "scontrol requeue $requeued failed"
wait_gone "$requeued"
[[ $(cat "$work/runs" 2>/dev/null) == $'restart 0\nrestart 1' ]] ||
  fail "requeued job $requeued did not rerun once with SLURM_RESTART_COUNT=1"
sleep_pid=$(cat "$work/sleep_pid")
[[ $(cat "/proc/$sleep_pid/comm" 2>/dev/null) != sleep ]] ||
  fail "the first run of job $requeued left its sleep (pid $sleep_pid) running"
scontrol -o show job "$requeued" | grep -q 'JobState=COMPLETED .* Restarts=1 ' ||
  fail "job $requeued is not COMPLETED after one restart: $(scontrol show job "$requeued")"

echo "slurm_smoke: array, afterok dependency and requeue work"
