#!/usr/bin/env bash
#SBATCH --job-name=sloucit
# The merge of a sliced search, run after every task of its array succeeded:
#   PROGRAM <options> --sloucit K --pracovni-slozka FOLDER
# When parts are missing it names them; this script then prints the sbatch
# command that reruns just those tasks (from the command that submitted the
# array, which spustit_hledani.sh keeps beside the job logs).
#
#   sbatch sloucit.sbatch PROGRAM FOLDER K LOGS -- <options>
set -uo pipefail
program=$1 folder=$2 parts=$3 logs=$4
shift 4
[ "${1:-}" = -- ] && shift
"$program" "$@" --sloucit "$parts" --pracovni-slozka "$folder" 2> >(tee "$logs/sloucit.err" >&2)
status=$?
wait
if [ "$status" -ne 0 ] && tasks=$(grep -o -- '--array=[0-9,]*' "$logs/sloucit.err") && [ -f "$logs/pole.txt" ]; then
  echo "spustte znovu jen chybejici casti: $(sed "s/--array=[^ ]*/$tasks/" "$logs/pole.txt")" >&2
  echo "a pak slouceni, nebo vse znovu stejnym prikazem spustit_hledani.sh: hotove casti skonci hned" >&2
fi
exit "$status"
