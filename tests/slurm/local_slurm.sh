#!/usr/bin/env bash
# A real one-node Slurm cluster on this machine for the tests that submit jobs.
#   local_slurm.sh start          install what is missing, start munged, slurmctld
#                                 and slurmd, and wait until a job really runs
#   local_slurm.sh stop [--clean] stop our daemons (--clean also removes the folder)
#   local_slurm.sh env            print what a client needs:
#                                 eval "$(tests/slurm/local_slurm.sh env)"
# Everything lives in $LOCAL_SLURM_DIR (default /tmp/vyber_donoru_slurm).
set -euo pipefail

DIR=${LOCAL_SLURM_DIR:-/tmp/vyber_donoru_slurm}
PACKAGES=(munge slurmctld slurmd slurm-client)
DAEMONS=(munged slurmctld slurmd) # in start order
START_LIMIT=60                    # seconds until the cluster must run a job
export SLURM_CONF=$DIR/slurm.conf

die() { printf 'local_slurm: %s\n' "$*" >&2; exit 1; }

# A daemon runs when its PID file names a live process of that name (a
# stopped daemon lingers as a zombie until init reaps it).
alive() {
  local pid
  pid=$(cat "$DIR/$1.pid" 2>/dev/null) || return 1
  [[ $(cat "/proc/$pid/comm" 2>/dev/null) == "$1" ]] &&
    [[ $(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) != Z ]]
}

stop_daemon() {
  local pid
  if alive "$1"; then
    pid=$(cat "$DIR/$1.pid")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in {1..50}; do alive "$1" || break; sleep 0.1; done
    if alive "$1"; then kill -KILL "$pid" 2>/dev/null || true; sleep 0.2; fi
  fi
  rm -f "$DIR/$1.pid"
}

# slurmd leaves running job steps alone when it stops, so cancel the jobs
# first and give them a moment, or their processes would outlive the cluster.
cancel_jobs() {
  local jobs
  mapfile -t jobs < <(timeout 10 squeue -h -o %A 2>/dev/null)
  ((${#jobs[@]})) || return 0
  timeout 10 scancel "${jobs[@]}" 2>/dev/null || true
  for _ in {1..100}; do
    [[ -z $(timeout 5 squeue -h -o %A 2>/dev/null) ]] && break
    sleep 0.1
  done
}

stop_all() {
  alive slurmctld && alive slurmd && cancel_jobs
  local i
  for ((i = ${#DAEMONS[@]} - 1; i >= 0; i--)); do stop_daemon "${DAEMONS[i]}"; done
}

install_packages() {
  dpkg-query -W -f='${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
    grep -c 'install ok installed' | grep -qx "${#PACKAGES[@]}" && return 0
  export DEBIAN_FRONTEND=noninteractive
  { apt-get update -qq &&
    apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}"
  } >"$DIR/apt.log" 2>&1 || { cat "$DIR/apt.log" >&2; die "could not install ${PACKAGES[*]}"; }
}

write_config() {
  # The node as slurmd sees this machine, so that it is not drained for having
  # fewer CPUs or less memory than configured; named localhost, not after the host.
  local node
  node=$(slurmd -C | sed -n '1s/^NodeName=[^ ]*/NodeName=localhost/p')
  cat >"$SLURM_CONF" <<EOF
ClusterName=vyber_donoru_local
# localhost for both, so the host name of the machine does not matter
SlurmctldHost=localhost
SlurmUser=root
SlurmdUser=root
# Our own munged, not the system one; clients read this too. A requeued job
# waits cred_expire seconds before it may start again: keep that short.
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$DIR/munge.socket,cred_expire=10
StateSaveLocation=$DIR/state
SlurmdSpoolDir=$DIR/spool
SlurmctldPidFile=$DIR/slurmctld.pid
SlurmdPidFile=$DIR/slurmd.pid
SlurmctldLogFile=$DIR/slurmctld.log
SlurmdLogFile=$DIR/slurmd.log
# Without systemd or cgroup delegation the cgroup plugins make jobs look
# COMPLETED although they never ran; track processes through /proc instead.
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
# No accounting database: job states come from squeue and scontrol.
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
# No mail program on these machines: without this slurmctld logs an error.
MailProg=/bin/true
# CPUs only: with memory as a resource, jobs without --mem take all of it and
# array tasks would run one at a time.
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
# Schedule and start requeued jobs quickly; keep finished jobs visible to
# scontrol for five minutes.
SchedulerParameters=sched_interval=2
MinJobAge=300
# A cancelled job that ignores SIGTERM is killed after 5 s, not 30; a node that
# was down returns as soon as its slurmd answers again.
KillWait=5
SlurmdTimeout=30
ReturnToService=2
$node State=UNKNOWN
PartitionName=local Nodes=localhost Default=YES MaxTime=INFINITE State=UP
EOF
}

# Runs a daemon that forks into the background and waits for its PID file.
# It must not hold the caller's output open, or CTest would wait for it.
launch() {
  "$@" </dev/null >>"$DIR/daemons.out" 2>&1 || { echo "$1 did not start"; return 1; }
  for _ in {1..100}; do alive "$1" && return 0; sleep 0.1; done
  echo "$1 is not running 10 s after it started"
  return 1
}

start_daemons() {
  # A fresh state and logs every time: no jobs or node states left from an
  # earlier run.
  rm -rf "$DIR/state" "$DIR/spool" "$DIR"/{munged,slurmctld,slurmd}.log "$DIR/daemons.out" &&
    mkdir -p "$DIR/state" "$DIR/spool" || return 1
  [[ -s $DIR/munge.key ]] || mungekey --create --keyfile="$DIR/munge.key" || return 1
  launch munged --socket="$DIR/munge.socket" --key-file="$DIR/munge.key" \
    --pid-file="$DIR/munged.pid" --log-file="$DIR/munged.log" \
    --seed-file="$DIR/munged.seed" &&
    launch slurmctld -c -i &&
    launch slurmd -N localhost # the node is called localhost, not after the host
}

# Wait until the node is idle and a job step prints what it was told to.
wait_until_ready() {
  local deadline=$((SECONDS + START_LIMIT)) state='' out d
  until [[ $state == idle ]]; do
    ((SECONDS < deadline)) || { echo "node not idle (state '${state:-none}')"; return 1; }
    sleep 0.5
    for d in "${DAEMONS[@]}"; do alive "$d" || { echo "$d stopped"; return 1; }; done
    state=$(timeout 5 sinfo -h -N -n localhost -o %t 2>/dev/null) || state=''
  done
  # Judged by what the step prints: srun can exit 0 for a step that never ran.
  while out=$(timeout 20 srun -N1 -n1 -t 1 echo local-slurm-ok 2>&1); [[ $out != local-slurm-ok ]]; do
    ((SECONDS < deadline)) || { echo "srun did not run a job (printed '$out')"; return 1; }
    sleep 1
  done
}

start() {
  if alive munged && alive slurmctld && alive slurmd; then
    echo "local Slurm cluster already running (SLURM_CONF=$SLURM_CONF)"
    return 0
  fi
  # munged refuses a socket in a folder that not everyone may search, the
  # folders above it included.
  (umask 022 && mkdir -p "$DIR") && chmod 755 "$DIR"
  install_packages
  stop_all # whatever is left of a half-started cluster
  local began=$SECONDS why
  write_config
  if ! why=$(start_daemons && wait_until_ready); then
    {
      echo "local_slurm: the cluster did not come up: $why"
      for d in "${DAEMONS[@]}"; do
        alive "$d" || echo "local_slurm: $d is not running"
        # munged logs a harmless "Unauthorized credential" line for every step.
        [[ -f $DIR/$d.log ]] && { echo "--- tail of $DIR/$d.log"
          grep -v 'Unauthorized credential' "$DIR/$d.log" | tail -n 15; }
      done
      [[ -s $DIR/daemons.out ]] && { echo "--- $DIR/daemons.out"; tail -n 15 "$DIR/daemons.out"; }
    } >&2
    stop_all
    exit 1
  fi
  echo "local Slurm cluster up in $((SECONDS - began)) s (SLURM_CONF=$SLURM_CONF)"
}

stop() {
  stop_all
  [[ ${1:-} == --clean ]] && rm -rf "$DIR"
  return 0
}

case ${1:-} in
  start | stop)
    # The daemons run as root; anyone else starts and stops them through sudo.
    ((EUID == 0)) || exec sudo LOCAL_SLURM_DIR="$DIR" bash "$0" "$@"
    "$@" ;;
  env) printf 'export SLURM_CONF=%q\n' "$SLURM_CONF" ;;
  *) die "usage: $0 start|stop [--clean]|env" ;;
esac
