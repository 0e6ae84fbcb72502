#!/usr/bin/env bash
# Renders the two maps of a CANOPEX search page into one PNG, one below the
# other. This is how docs/mapa_cilovych_povodi.png is made: the search
# hledani_deskriptoru --vsechny 4 --deskriptory 1,2,3,6,7 --souradnice 2,3 on
# all 5,797 catchments of bench/data (GR4J-CN, settings
# 1 2.0 1 1.3 1 0.9 0.1 1 0, normalisation 6; its best combination is
# 1 2 3 6).
#
#   docs/mapa_cilovych_povodi_screenshot.sh BUILD_DIR docs/mapa_cilovych_povodi.png
#
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
png=${2:?png}
command -v rsvg-convert > /dev/null || { echo "rsvg-convert not found (Debian package librsvg2-bin)" >&2; exit 1; }

data=$repo/bench/data
work=$(mktemp -d /tmp/mapa_screenshot.XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$repo/bench/workloads.sh"
make_folder S '1' parametry_modelu_gr4jcn.txt '1 2.0 1 1.3 1 0.9 0.1 1 0' '4 6' ''
(cd "$work/S" && "$build/hledani_deskriptoru" --vsechny 4 --deskriptory 1,2,3,6,7 --souradnice 2,3 \
   </dev/null >/dev/null 2>&1)
page=$work/S/output_data/hledani_MD/vsechny_4.html

# The SVGs after the heading of the maps, placed one below the other.
awk '
function attribute(line, name,    found) {
    if (match(line, name "=\"[0-9.]+\"")) {
        found = substr(line, RSTART + length(name) + 2, RLENGTH - length(name) - 3)
        return found + 0
    }
    return 0
}
/<h2>Mapa cilovych povodi<\/h2>/ { maps = 1 }
maps && /<svg / { inside = 1; chart++; text[chart] = ""; width[chart] = attribute($0, "width"); height[chart] = attribute($0, "height") }
inside { text[chart] = text[chart] $0 "\n" }
inside && /<\/svg>/ { inside = 0 }
END {
    margin = 12; total_width = 0; y = margin
    for (i = 1; i <= chart; i++) {
        top[i] = y; y += height[i] + margin
        if (width[i] + 2 * margin > total_width) total_width = width[i] + 2 * margin
    }
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">\n", total_width, y
    printf "<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", total_width, y
    for (i = 1; i <= chart; i++) {
        placed = text[i]
        sub(/<svg /, "<svg x=\"" margin "\" y=\"" top[i] "\" ", placed)
        printf "%s", placed
    }
    print "</svg>"
}' "$page" > "$work/maps.svg"

# At 0.6 of the page's size, so that the picture stays small.
rsvg-convert -z 0.6 -f png -o "$png" "$work/maps.svg"
echo "written: $png"
