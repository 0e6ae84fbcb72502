#!/usr/bin/env bash
# The source tree stands in layers, from the ground up; a folder of src/ may
# include its own layer and those below it, never one above, and a tool never
# another tool. Reads every #include "folder/..." line of src/ and fails on one
# that goes up a layer or across the tools' floor, naming the file, the line
# and the two folders.
#
# usage: check_layers.sh [SRC]      (default: the src/ beside this script's tests/)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/../../src" && pwd)}"

# The top floor: one folder per tool, named after its executable. A tool
# includes the shared rooms below it, never another tool.
tools="vyber_donoru vyhodnoceni_kombinaci prenos_parametru hledani_deskriptoru"

# The layers, ground floor first; folders on one line share a layer. Keep the
# list of docs/architecture.md the same.
layers=(
  "vocabulary"            # names: codes and texts, paths, stop messages
  "platform"              # the operating system's calls, a POSIX and a Windows form
  "common"                # input reader, result writer, number text, stops, option tables, the worker pool
  "data"                  # catchment tables, cross-check, normalisation, combinations, geography
  "donors"                # distances, candidates, Andrews curves, screening
  "weighted_mean scoring" # the donors' weighted parameters; the score of a combination
  "engine"                # donor pool and one target's pass
  "report plot"           # console lines and per-target texts, the record; plot scripts
  "working_folder workers" # the working folder read and checked; targets on workers, committed in order
  "ranking"               # combination results, rank order, the comparison and its text
  "pages"                 # the report page, its charts and maps, the targets' GeoJSON
  "entry"                 # the one entry of every tool: options, help, folder, stops, pause
  "$tools"                # the four tools, side by side
  "manual"                # the man pages' generator, over the four tools' option tables
)

declare -A is_tool
for folder in $tools; do is_tool[$folder]=1; done

declare -A layer_of
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do layer_of[$folder]=$i; done
done

status=0
while IFS= read -r -d '' file; do
  relative="${file#"$src"/}"
  folder="${relative%%/*}"
  if [[ -z "${layer_of[$folder]+set}" ]]; then
    echo "src/$relative: folder $folder has no layer (add it to the list in $0)"
    status=1
    continue
  fi
  while IFS=: read -r line included; do
    if [[ -z "${layer_of[$included]+set}" ]]; then
      echo "src/$relative:$line: includes from folder $included, which has no layer"
      status=1
    elif [[ -n "${is_tool[$folder]+set}" && -n "${is_tool[$included]+set}" && "$included" != "$folder" ]]; then
      echo "src/$relative:$line: the tool $folder includes the tool $included (tools stand side by side over the shared rooms)"
      status=1
    elif (( layer_of[$included] > layer_of[$folder] )); then
      echo "src/$relative:$line: $folder (layer $((layer_of[$folder]))) includes $included (layer $((layer_of[$included]))), a higher layer"
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$file" |
           sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1:\2/')
done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# The operating system's headers belong to src/platform/ alone: everything
# else builds unchanged for POSIX and for Windows.
while IFS=: read -r file line text; do
  echo "src/${file#"$src"/}:$line: an operating system's header outside src/platform/: $text"
  status=1
done < <(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|termios|sched|fcntl|dirent|pthread|spawn|poll|dlfcn|windows|winbase|io|conio|direct|process|shellapi)\.h>|^[[:space:]]*#[[:space:]]*include[[:space:]]*<sys/' \
           --include='*.h' --include='*.cpp' --exclude-dir=platform "$src" || true)

if (( status == 0 )); then echo "layers kept: no include of src/ goes up a layer or from one tool to another, no system header outside src/platform/"; fi
exit $status
