#pragma once

#include <limits>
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

// A labelled value drawn across a chart as a dashed line (a baseline's score);
// the first reference has long dashes, the second short ones.
struct chart_reference {
    std::string label;
    double value = 0.0;
};

// Horizontal bars, top to bottom in the given order, each with its label on
// the left and its value at the end of the bar or of its whisker; the value
// axis below carries axis_title. A bar with a finite low gets a whisker from
// low to high (an infinite high runs to the end of the axis, without a cap).
// References with a finite value are drawn as vertical lines, labelled above
// the bars. The labels get room for about 45 characters; a chart whose labels
// are names may give them up to `label_room` pixels, the chart growing wider
// by what it takes beyond the usual room.
struct chart_bar {
    std::string label;
    double value = 0.0;
    double low = std::numeric_limits<double>::quiet_NaN();
    double high = std::numeric_limits<double>::quiet_NaN();
};
inline constexpr double usual_label_room = 330.0;
inline constexpr double named_label_room = 630.0;
std::string bar_chart_svg(const std::vector<chart_bar>& bars, const std::string& axis_title,
                          const std::vector<chart_reference>& references = {},
                          double label_room = usual_label_room);

// One box per entry, left to right: the box from the 25th to the 75th
// percentile, a thick line at the median, whiskers from the 10th to the 90th
// percentile. An entry without finite values gets a note instead of a box.
struct chart_box {
    std::string label;     // first line under the box
    std::string sublabel;  // second line
    deviation_summary summary;
};
// References are drawn as horizontal lines and named with their values in a
// legend below the chart; one beyond twice the largest whisker (or infinite)
// does not stretch the axis and is only named, "(nad osou)".
std::string box_plot_svg(const std::string& title, const std::vector<chart_box>& boxes, const std::string& axis_title,
                         const std::vector<chart_reference>& references = {});

// Text made safe for XML content and attribute values.
std::string xml_escaped(const std::string& text);
