#!/usr/bin/env bash
# Runs a Windows program under Wine: the emulator of the Windows build's tests
# (CMAKE_CROSSCOMPILING_EMULATOR) and of bench/compare_windows.sh.
#
# usage: wine_run.sh PROGRAM.exe [ARGUMENTS...]
#
# The Wine prefix is WINEPREFIX, or build/windows/wine beside the sources.
# Its first use makes it (some seconds); a lock keeps two first uses from
# making it at once. Wine's own messages are off, and the command line and
# file names pass as UTF-8 whatever the caller's locale.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export WINEPREFIX="${WINEPREFIX:-$here/../build/windows/wine}"
export WINEDEBUG=-all
# No question about Mono or Gecko when the prefix is made.
export WINEDLLOVERRIDES="mscoree=;mshtml="
export LC_ALL=C.UTF-8
# No window and no display: CI runs without one.
export DISPLAY=

wine=""
for candidate in wine64 /usr/lib/wine/wine64 wine; do
  if command -v "$candidate" >/dev/null 2>&1; then wine="$(command -v "$candidate")"; break; fi
done
if [[ -z "$wine" ]]; then
  echo "wine_run.sh: Wine not found (Debian package wine64)" >&2
  exit 127
fi

wineserver="$(dirname "$wine")/wineserver"
[[ -x "$wineserver" ]] || wineserver=wineserver

if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "$wineserver" -w >/dev/null 2>&1 || true
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# A server that outlives its last program by 30 seconds spares each program
# of a test run the seconds of starting one; it then ends by itself. (When
# one runs already, this returns at once.)
"$wineserver" -p30 >/dev/null 2>&1 || true
exec "$wine" "$@"
