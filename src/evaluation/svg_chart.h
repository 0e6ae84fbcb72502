#pragma once

#include <string>
#include <vector>

#include "scoring/deviation_summary.h"

// Charts drawn as inline SVG: plain shapes and text, a generic font family, no
// scripts or outside references, dark strokes on white so that they print.

// A value axis from 0 to a round maximum in round steps (1, 2, 2.5 or 5 times
// a power of ten), about five steps; the tick labels carry `decimals` decimals.
struct axis_scale {
    double maximum = 1.0;
    double step = 0.2;
    int decimals = 1;
};
axis_scale round_axis(double largest_value);

// Horizontal bars, top to bottom in the given order, each with its label on
// the left and its value at its end; the value axis below carries axis_title.
struct chart_bar {
    std::string label;
    double value = 0.0;
};
std::string bar_chart_svg(const std::vector<chart_bar>& bars, const std::string& axis_title);

// One box per entry, left to right: the box from the 25th to the 75th
// percentile, a thick line at the median, whiskers from the 10th to the 90th
// percentile. An entry without finite values gets a note instead of a box.
struct chart_box {
    std::string label;     // first line under the box
    std::string sublabel;  // second line
    deviation_summary summary;
};
std::string box_plot_svg(const std::string& title, const std::vector<chart_box>& boxes, const std::string& axis_title);

// Text made safe for XML content and attribute values.
std::string xml_escaped(const std::string& text);
