#!/usr/bin/env bash
#SBATCH --job-name=hledani
# One slice of a search of all combinations: task I of K runs
#   PROGRAM <options> --cast I/K --pracovni-slozka FOLDER
# and writes its part beside the final result, whole or not at all. A task
# killed or requeued leaves no part; its rerun writes the same part, and a
# task whose part is already there, of the same search, ends at once.
#
#   sbatch --array=1-K hledani.sbatch PROGRAM FOLDER K OFFSET -- <options>
# Task I is OFFSET + SLURM_ARRAY_TASK_ID (an array larger than the cluster's
# MaxArraySize is submitted as several arrays with their offsets).
set -euo pipefail
program=$1 folder=$2 parts=$3 offset=$4
shift 4
[ "${1:-}" = -- ] && shift
task=$((offset + SLURM_ARRAY_TASK_ID))
echo "cast $task/$parts, uloha ${SLURM_ARRAY_JOB_ID:-?}_${SLURM_ARRAY_TASK_ID}, restart ${SLURM_RESTART_COUNT:-0}, uzel $(hostname)"
exec "$program" "$@" --cast "$task/$parts" --pracovni-slozka "$folder"
