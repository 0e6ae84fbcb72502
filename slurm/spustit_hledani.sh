#!/usr/bin/env bash
# Runs hledani_deskriptoru --vsechny N sliced over a Slurm cluster: a job array
# of K tasks, task I computing slice I of K of the combinations into its part,
# and a merge job that starts once every task has succeeded and writes the
# final result. The working folder must lie on the file system the nodes share.
#
#   slurm/spustit_hledani.sh --pracovni-slozka DIR --casti K [--cekat]
#       [--program PATH] [sbatch options ...] -- <options of hledani_deskriptoru>
#
# Without --program: the hledani_deskriptoru installed beside this script
# (PREFIX/bin for PREFIX/share/vyber_donoru/slurm), else the one on the PATH.
# sbatch options (partition, account, time, CPUs per task, ...) go to every job
# as given, e.g. --partition=short --time=02:00:00 --cpus-per-task=4. Each
# task uses the CPUs its job is given. The options of hledani_deskriptoru go
# to every task and to the merge alike, e.g. -- --vsechny 4 --nejlepsich 10000
# (each part and the merge keep the best 10,000). With --cekat the script
# waits for the merge and ends with its status: 0 only when the merged result
# exists.
# Submitting the same search again reruns only the slices whose parts are
# missing: a task whose part exists ends at once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

die() { printf 'spustit_hledani: %s\n' "$*" >&2; exit 1; }
usage() { sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; }

folder="" parts="" wait_for_merge=no program=hledani_deskriptoru
if [[ $here == */share/vyber_donoru/slurm && -x ${here%/share/vyber_donoru/slurm}/bin/hledani_deskriptoru ]]; then
  program=${here%/share/vyber_donoru/slurm}/bin/hledani_deskriptoru
fi
sbatch_options=() search_options=()
while (($#)); do
  case $1 in
    --pracovni-slozka) folder=${2:-}; shift 2 || die "--pracovni-slozka vyzaduje hodnotu" ;;
    --pracovni-slozka=*) folder=${1#*=}; shift ;;
    --casti) parts=${2:-}; shift 2 || die "--casti vyzaduje hodnotu" ;;
    --casti=*) parts=${1#*=}; shift ;;
    --cekat) wait_for_merge=yes; shift ;;
    --program) program=${2:-}; shift 2 || die "--program vyzaduje hodnotu" ;;
    --program=*) program=${1#*=}; shift ;;
    -h | --help) usage; exit 0 ;;
    --) shift; search_options=("$@"); break ;;
    *) sbatch_options+=("$1"); shift ;;
  esac
done

[ -n "$folder" ] || die "zadejte --pracovni-slozka SLOZKA"
[ -d "$folder" ] || die "pracovni slozka $folder neexistuje"
folder=$(cd "$folder" && pwd)
[[ $parts =~ ^[1-9][0-9]*$ ]] || die "--casti: '$parts' neni cele cislo od 1"
found=$(command -v "$program") || die "program $program nenalezen (zadejte --program CESTA)"
program=$found
has_all=no
for option in "${search_options[@]}"; do
  case $option in
    --vsechny | --vsechny=*) has_all=yes ;;
    --cast | --cast=* | --sloucit | --sloucit=* | --pracovni-slozka | --pracovni-slozka=* | --postupne)
      die "volbu $option k hledani_deskriptoru zadava tento skript sam (za -- patri jen volby hledani)" ;;
  esac
done
[ "$has_all" = yes ] || die "za -- chybi --vsechny N"
command -v sbatch >/dev/null || die "sbatch nenalezen: je tento stroj pripojen ke klastru Slurm?"

# Array indices run below MaxArraySize; a larger search is submitted as
# several arrays, each task finding its slice from its array's offset.
max_index=$(($(scontrol show config 2>/dev/null | awk '$1 == "MaxArraySize" {print $3}') - 1)) || max_index=1000
((max_index > 0)) || max_index=1000

logs=$folder/output_data/slurm
mkdir -p "$logs"
array_jobs=()
for ((offset = 0; offset < parts; offset += max_index)); do
  count=$((parts - offset < max_index ? parts - offset : max_index))
  command=(sbatch --parsable "${sbatch_options[@]}" --chdir="$folder" --output="$logs/hledani_%A_%a.out"
           --array="1-$count" "$here/hledani.sbatch" "$program" "$folder" "$parts" "$offset" -- "${search_options[@]}")
  # The command of the (first) array, for rerunning only some of its tasks.
  ((offset == 0)) && printf '%q ' sbatch "${command[@]:2}" | sed 's/ $/\n/' >"$logs/pole.txt"
  job=$("${command[@]}") || die "sbatch odmitl pole uloh"
  array_jobs+=("${job%%;*}")
done
dependency=afterok$(printf ':%s' "${array_jobs[@]}")
merge=$(sbatch --parsable "${sbatch_options[@]}" --chdir="$folder" --output="$logs/sloucit_%j.out" \
  --dependency="$dependency" --kill-on-invalid-dep=yes \
  "$here/sloucit.sbatch" "$program" "$folder" "$parts" "$logs" -- "${search_options[@]}") || die "sbatch odmitl slouceni"
merge=${merge%%;*}

jobs=$(IFS=,; echo "${array_jobs[*]},$merge")
echo "pole uloh: ${array_jobs[*]} ($parts casti), slouceni: $merge (az vsechny casti uspeji)"
echo "sledovani: squeue -j $jobs"
echo "           sacct -j $jobs   (kde klastr vede ucetnictvi)"
echo "vystupy uloh: $logs"
[ "$wait_for_merge" = yes ] || exit 0

# sbatch --wait polls at 2 s, 8 s and then every 32 s; squeue every second
# ends the wait as soon as the merge has ended.
while state=$(squeue -h -j "$merge" -o '%T %r' 2>/dev/null) && [ -n "$state" ]; do
  case $state in
    *DependencyNeverSatisfied*) scancel "$merge"; die "nektera cast selhala; slouceni zruseno (vystupy: $logs)" ;;
  esac
  sleep 1
done
info=$(scontrol show job "$merge" 2>/dev/null) || die "slouceni $merge uz klastr nezna; vysledek hledejte v $logs"
job_state=$(sed -n 's/.*JobState=\([A-Z_]*\).*/\1/p' <<<"$info" | head -1)
exit_code=$(sed -n 's/.* ExitCode=\([0-9]*\):.*/\1/p' <<<"$info" | head -1)
output=$logs/sloucit_$merge.out
result=$(sed -n 's/^zapsano: \(.*vsechny_[0-9]*\.txt\)$/\1/p' "$output" 2>/dev/null | head -1)
if [ "$job_state" = COMPLETED ] && [ "${exit_code:-1}" = 0 ] && [ -n "$result" ] && [ -f "$folder/$result" ]; then
  echo "hotovo: $folder/$result"
  exit 0
fi
echo "slouceni $merge skoncilo stavem ${job_state:-?}, kod ${exit_code:-?}; vystup: $output" >&2
[ -f "$output" ] && cat "$output" >&2
# The merge's own status; 1 when it ended well but left no result.
[[ ${exit_code:-} =~ ^[1-9][0-9]*$ ]] && exit "$exit_code"
exit 1
