#!/usr/bin/env bash
# How the three limits of settings/settings_clus.txt shape a run: x_multiple
# (which catchments are candidates), deviation_limit (which candidates MD
# keeps as donors) and ce_limit (which CE keeps). For each value of one of
# them, the others as the folder has them, runs vyber_donoru and
# vyhodnoceni_kombinaci on a copy of the working folder and prints a row of
# the guidance table of docs/working_folder.md: candidates per target (the console's "pocet
# minimalnich vzdalenoti"), the share of candidates the screening rejects,
# donors per target, the share of targets without donors, and the score of
# the combination ranked first. Figures are over every target of every
# combination of the folder's list.
#
#   bench/guidance_table.sh [BIN_DIR] [example|canopex]
#
# BIN_DIR holds the tools (default: build/release). example (the default) is
# examples/new_england; canopex is every catchment of bench/data (5,797,
# GR4J-CN) with the example's settings and combinations: 15 runs of 5,797
# targets and five combinations each, some minutes.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$repo/build/release}" && pwd)
folder_kind=${2:-example}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$repo/bench/data
source "$repo/bench/workloads.sh"

example=$repo/examples/new_england
case $folder_kind in
  example) base=$example ;;
  canopex)
    make_folder canopex '1' parametry_modelu_gr4jcn.txt "$(cat "$example/settings/settings_clus.txt")" \
      "$(cat "$example/settings/settings_deskriptory.txt")" "$(cat "$example/settings/kombinace_deskriptoru.txt")"
    base=$work/canopex ;;
  *) echo "unknown folder $folder_kind (example or canopex)" >&2; exit 1 ;;
esac
read -r -a settings <<<"$(tr -s ' \t\r\n' ' ' <"$base/settings/settings_clus.txt")"

# row NAME VALUE POSITION METHOD: one run with the setting at POSITION (1..9)
# set to VALUE and the screening METHOD (1 MD, 2 CE).
row() {
  local name=$1 value=$2 position=$3 method=$4 tag
  local changed=("${settings[@]:0:9}")
  changed[position - 1]=$value
  changed[4]=$method
  tag=$([ "$method" = 1 ] && echo MD || echo CE)
  rm -rf "$work/run"
  cp -r "$base" "$work/run"
  echo "${changed[*]}" >"$work/run/settings/settings_clus.txt"
  (cd "$work/run" && "$bin/vyber_donoru" --bez-pauzy >console.txt && "$bin/vyhodnoceni_kombinaci" >/dev/null)
  awk -v name="$name" -v value="$value" -v ranking="$work/run/output_data/vyhodnoceni_$tag.txt" '
    /^pocet minimalnich vzdalenoti: / { candidates += $NF; targets++ }
    /^pocet povodi s max odchylkou |^pocet CE vetsich nez / { donors += $NF; if ($NF == 0) without++ }
    END {
      FS = "\t"
      getline header < ranking
      for (i = 1; i <= split(header, columns); i++) if (columns[i] == "skore") score_column = i
      getline first < ranking
      split(first, best)
      printf "| %s %s | %.2f | %.1f %% | %.2f | %.1f %% | %s (c. %s) |\n", name, value, candidates / targets,
             100 * (candidates - donors) / candidates, donors / targets, 100 * without / targets, best[score_column], best[2]
    }' "$work/run/console.txt"
}

echo "folder: $folder_kind; settings ${settings[*]:0:9}"
echo "| setting | candidates per target | rejected by the screening | donors per target | targets without donors | best score (combination) |"
echo "|---|---|---|---|---|---|"
for x in 1.2 1.5 2.0 3.0 5.0; do row x_multiple "$x" 4 1; done
for limit in 0.05 0.1 0.2 0.3 0.5; do row deviation_limit "$limit" 7 1; done
for limit in 0.5 0.7 0.8 0.9 0.95; do row ce_limit "$limit" 6 2; done
