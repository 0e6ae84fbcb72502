#!/usr/bin/env bash
# Renders the charts of a report page of vyhodnoceni_kombinaci into one PNG:
# the bar chart on top, the box plots three to a row below it. This is how
# docs/vyhodnoceni_kombinaci.png is made from the example run.
#
#   docs/vyhodnoceni_kombinaci_screenshot.sh output_data/vyhodnoceni_MD.html docs/vyhodnoceni_kombinaci.png
#
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
page=${1:?page}
png=${2:?png}
command -v rsvg-convert > /dev/null || { echo "rsvg-convert not found (Debian package librsvg2-bin)" >&2; exit 1; }

composite=$(mktemp /tmp/vyhodnoceni_screenshot.XXXXXX.svg)
trap 'rm -f "$composite"' EXIT

# Each inline SVG of the page becomes a nested <svg> placed with x and y.
awk '
function attribute(line, name,    found) {
    if (match(line, name "=\"[0-9.]+\"")) {
        found = substr(line, RSTART + length(name) + 2, RLENGTH - length(name) - 3)
        return found + 0
    }
    return 0
}
/<svg / { inside = 1; chart++; text[chart] = ""; width[chart] = attribute($0, "width"); height[chart] = attribute($0, "height") }
inside { text[chart] = text[chart] $0 "\n" }
/<\/svg>/ { inside = 0 }
END {
    margin = 12; per_row = 3
    total_width = width[1] + 2 * margin
    y = margin + height[1] + margin
    for (i = 2; i <= chart; i++) {
        column = (i - 2) % per_row
        if (column == 0 && i > 2) y += row_height + margin
        if (column == 0) row_height = 0
        x[i] = margin + column * (width[i] + margin); top[i] = y
        if (height[i] > row_height) row_height = height[i]
        if (x[i] + width[i] + margin > total_width) total_width = x[i] + width[i] + margin
    }
    total_height = (chart > 1 ? y + row_height : margin + height[1]) + margin
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">\n", total_width, total_height
    printf "<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", total_width, total_height
    x[1] = margin; top[1] = margin
    for (i = 1; i <= chart; i++) {
        placed = text[i]
        sub(/<svg /, "<svg x=\"" x[i] "\" y=\"" top[i] "\" ", placed)
        printf "%s", placed
    }
    print "</svg>"
}' "$page" > "$composite"

rsvg-convert -f png -o "$png" "$composite"
echo "written: $png"
