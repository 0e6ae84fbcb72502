#!/usr/bin/env bash
# Prints the include graph of src/ by folder: one line per pair of folders,
# "FROM -> TO  N" with the number of #include lines of FROM's files that name
# a header of TO (a folder's includes of itself left out), then the number of
# includes from one tool's folder to another's, which the layer check keeps
# at 0.
#
# usage: include_graph.sh [SRC]      (default: the src/ beside this script's tests/)
# TOOLS="a b c" names the tools' folders of an older tree.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/../../src" && pwd)}"
tools=" ${TOOLS:-vyber_donoru vyhodnoceni_kombinaci prenos_parametru hledani_deskriptoru} "
cd "$src"
grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' --include='*.h' --include='*.cpp' . |
  sed -E 's#^\./([^/]+)/[^:]*:.*"([^"/]+)/$#\1 \2#' |
  awk '$1 != $2 { count[$1 " -> " $2]++ } END { for (pair in count) printf "%-48s %d\n", pair, count[pair] }' |
  sort >"${TMPDIR:-/tmp}/include_graph.$$"
cat "${TMPDIR:-/tmp}/include_graph.$$"
between=$(awk -v tools="$tools" '{ if (index(tools, " " $1 " ") && index(tools, " " $3 " ")) n += $4 } END { print n + 0 }' \
  "${TMPDIR:-/tmp}/include_graph.$$")
rm -f "${TMPDIR:-/tmp}/include_graph.$$"
echo "includes from one tool to another: $between"
