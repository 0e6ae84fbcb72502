/*
 * Draws the report's bar chart and box plots as SVG text and supplies the escaping that the pages
 * share. Both charts work alike: they find the largest finite value, let round_axis choose a
 * scale, map values to pixels with a small lambda, and append shapes to one string. SVG paints in
 * document order, so the grid comes first and the axis lines last. The functions keep no state
 * between calls.
 */
#include "pages/svg_chart.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "pages/svg_shapes.h"

namespace {

using svg_shapes::at;
using svg_shapes::grid;
using svg_shapes::ink;
using svg_shapes::line;
using svg_shapes::svg_open;
using svg_shapes::text;

const char* const bar_fill = "#4f76ad";
const char* const box_fill = "#d5e0ef";
const char* const box_stroke = "#1f3a60";

// Keeps NaN and infinity out of the axis maximum and the coordinates; such a value counts as 0.
double finite_or_zero(double value) { return std::isfinite(value) ? value : 0.0; }

// Picked by the reference's index modulo 2, so a third reference looks like the first and is told
// apart by its label.
const char* const reference_dashes[] = {"6 4", "2 3"};

std::string dashed_line(double x1, double y1, double x2, double y2, std::size_t reference) {
    return "<line x1=\"" + at(x1) + "\" y1=\"" + at(y1) + "\" x2=\"" + at(x2) + "\" y2=\"" + at(y2) + "\" stroke=\"" +
           ink + "\" stroke-width=\"1.5\" stroke-dasharray=\"" + reference_dashes[reference % 2] + "\"/>\n";
}

}  // namespace

// Works character by character, so the ampersand of an entity just written is not escaped again:
// a<b & c gives a&lt;b &amp; c. Bytes of multibyte characters pass through unchanged. The
// apostrophe is not replaced, so attributes holding such text need double quotes.
std::string xml_escaped(const std::string& content) {
    std::string out;
    for (const char c : content) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

axis_scale round_axis(double largest_value) {
    // With nothing positive to show, the default axis from 0 to 1 is returned; a maximum of 0
    // would make the charts divide by zero.
    if (!std::isfinite(largest_value) || largest_value <= 0.0) return {};
    // For a largest value of 37 the rough step is 7.4, which exceeds 5 and goes up to 10, so the
    // axis ends at 40. For 1.1 it is 0.22, or 2.2 times 0.1, which goes up to 2.5: the step is
    // 0.25, the maximum 1.25, and labels get 2 decimals.
    const double rough_step = largest_value / 5.0;
    const int exponent = static_cast<int>(std::floor(std::log10(rough_step)));
    const double magnitude = std::pow(10.0, exponent);
    const double residual = rough_step / magnitude;
    double multiple = 10.0;
    int extra_decimals = 0;
    if (residual <= 1.0) multiple = 1.0;
    else if (residual <= 2.0) multiple = 2.0;
    else if (residual <= 2.5) multiple = 2.5, extra_decimals = 1;
    else if (residual <= 5.0) multiple = 5.0;
    axis_scale scale;
    scale.step = multiple * magnitude;
    // Rounding up to a whole number of steps keeps the largest value on the axis and puts a tick
    // at its end.
    scale.maximum = std::ceil(largest_value / scale.step) * scale.step;
    // A multiple of 10 moves the step up one power of ten, so it needs one decimal less: 0.37
    // gives the step 0.1 and one decimal. The 2.5 step needs one more.
    scale.decimals = std::max(0, extra_decimals - (multiple == 10.0 ? exponent + 1 : exponent));
    return scale;
}

std::string bar_chart_svg(const std::vector<chart_bar>& bars, const std::string& axis_title,
                          const std::vector<chart_reference>& references, double label_room) {
    std::size_t longest_label = 0;
    double largest = 0.0;
    for (const chart_bar& bar : bars) {
        longest_label = std::max(longest_label, bar.label.size());
        largest = std::max(largest, finite_or_zero(bar.value));
        // A high end without a low one is not drawn, so it must not stretch the axis either.
        if (!std::isnan(bar.low)) largest = std::max(largest, finite_or_zero(bar.high));
    }
    for (const chart_reference& reference : references) largest = std::max(largest, finite_or_zero(reference.value));
    const axis_scale scale = round_axis(largest);

    // Estimates 7 pixels per byte of the longest label, between 110 and label_room, which must not
    // be below 110. A label of 60 bytes asks for 436: with the room of 630 the chart widens by 106
    // to 926, with the usual 330 it stays at 820.
    const double left = std::clamp(16.0 + 7.0 * static_cast<double>(longest_label), 110.0, label_room);
    const double width = 820.0 + std::max(0.0, left - usual_label_room);
    const double right = width - 70.0;
    // Reserves one 16 pixel line above the bars for the label of each reference.
    const double top = 14.0 + 16.0 * static_cast<double>(references.size());
    const double row = 20.0;
    const double bottom = top + row * static_cast<double>(bars.size());
    const double height = bottom + 52.0;
    const auto x_of = [&](double value) { return left + (right - left) * value / scale.maximum; };

    std::string svg = svg_open(width, height, axis_title);
    // Rounded, because the quotient of two doubles may fall just below a whole number and
    // truncation would lose the last tick.
    const int ticks = static_cast<int>(std::lround(scale.maximum / scale.step));
    for (int i = 0; i <= ticks; ++i) {
        const double value = scale.step * i;
        svg += line(x_of(value), top, x_of(value), bottom, grid, 1.0);
        svg += text(x_of(value), bottom + 18.0, "middle", 12, fixed_text(value, scale.decimals));
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double y = top + row * static_cast<double>(i);
        const double value = finite_or_zero(bars[i].value);
        svg += "<rect x=\"" + at(left) + "\" y=\"" + at(y + 3.0) + "\" width=\"" + at(x_of(value) - left) +
               "\" height=\"" + at(row - 6.0) + "\" fill=\"" + bar_fill + "\"/>\n";
        svg += text(left - 8.0, y + 14.5, "end", 12, bars[i].label);
        // The printed value starts at the end of the bar, or at the end of the whisker if that
        // reaches further, so that the two do not overlap.
        double label_x = x_of(value);
        if (!std::isnan(bars[i].low)) {
            const double middle = y + row / 2.0;
            const double low_x = x_of(finite_or_zero(bars[i].low));
            const double high_x = std::isfinite(bars[i].high) ? x_of(bars[i].high) : right;
            svg += line(low_x, middle, high_x, middle, ink, 1.5);
            svg += line(low_x, middle - 4.0, low_x, middle + 4.0, ink, 1.5);
            if (std::isfinite(bars[i].high)) svg += line(high_x, middle - 4.0, high_x, middle + 4.0, ink, 1.5);
            label_x = std::max(label_x, high_x);
        }
        svg += text(label_x + 5.0, y + 14.5, "start", 11, fixed_text(value, 2));
    }
    for (std::size_t r = 0; r < references.size(); ++r) {
        // A skipped reference still keeps its label line and dash pattern, since both follow from
        // r; the remaining ones do not move up.
        if (!std::isfinite(references[r].value)) continue;
        const double x = x_of(references[r].value);
        const double label_y = 14.0 + 16.0 * static_cast<double>(r) + 8.0;
        svg += dashed_line(x, label_y + 4.0, x, bottom, r);
        // In the right half the label goes to the left of its line, so that it does not run off
        // the chart.
        const bool on_left = x > (left + right) / 2.0;
        svg += text(on_left ? x - 4.0 : x + 4.0, label_y, on_left ? "end" : "start", 11,
                    references[r].label + " " + fixed_text(references[r].value, 2));
    }
    svg += line(left, top, left, bottom, ink, 1.5);
    svg += line(left, bottom, right, bottom, ink, 1.5);
    svg += text((left + right) / 2.0, bottom + 42.0, "middle", 13, axis_title);
    return svg + "</svg>\n";
}

std::string box_plot_svg(const std::string& title, const std::vector<chart_box>& boxes, const std::string& axis_title,
                         const std::vector<chart_reference>& references) {
    double largest = 0.0;
    for (const chart_box& box : boxes)
        if (box.summary.finite_count > 0) largest = std::max(largest, finite_or_zero(box.summary.p90));
    // The reach is fixed from the whiskers before references are considered, so one reference
    // cannot admit another. With whiskers up to 40 it is 80: a reference at 70 extends the axis,
    // which then ends at 80, while one at 300 is left to the legend.
    const double reach = 2.0 * largest;
    const auto on_axis = [&](double value) { return std::isfinite(value) && (value <= reach || largest == 0.0); };
    for (const chart_reference& reference : references)
        if (on_axis(reference.value)) largest = std::max(largest, reference.value);
    const axis_scale scale = round_axis(largest);

    const double width = 400.0;
    // Legend lines make the image taller, but the plot area stays between 34 and 248, so charts
    // side by side remain comparable in height.
    const double height = 300.0 + 14.0 * static_cast<double>(references.size());
    const double left = 70.0;
    const double right = width - 12.0;
    const double top = 34.0;
    const double bottom = 248.0;
    // SVG y grows downwards, so 0 lies at bottom and the maximum at top.
    const auto y_of = [&](double value) { return bottom - (bottom - top) * value / scale.maximum; };

    std::string svg = svg_open(width, height, title + ", " + axis_title);
    svg += text((left + right) / 2.0, 20.0, "middle", 14, title, " font-weight=\"bold\"");
    const int ticks = static_cast<int>(std::lround(scale.maximum / scale.step));
    for (int i = 0; i <= ticks; ++i) {
        const double value = scale.step * i;
        svg += line(left, y_of(value), right, y_of(value), grid, 1.0);
        svg += text(left - 6.0, y_of(value) + 4.0, "end", 11, fixed_text(value, scale.decimals));
    }
    const double middle = (top + bottom) / 2.0;
    // Rotates the title about its own anchor; the 16 in the transform has to match the x passed to
    // text.
    svg += text(16.0, middle, "middle", 12, axis_title, " transform=\"rotate(-90 16 " + at(middle) + ")\"");

    // Counting at least one slot avoids a division by zero without boxes. Five boxes get 318 / 5 =
    // 63.6 pixels each and a half width of 19.08, just under the cap of 20.
    const double slot = (right - left) / static_cast<double>(std::max<std::size_t>(boxes.size(), 1));
    const double half = std::min(20.0, slot * 0.3);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double x = left + slot * (static_cast<double>(i) + 0.5);
        const deviation_summary& s = boxes[i].summary;
        svg += text(x, bottom + 18.0, "middle", 12, boxes[i].label);
        svg += text(x, bottom + 34.0, "middle", 11, boxes[i].sublabel);
        // The labels are already written and the slot stays taken, so the other boxes keep their
        // places.
        if (s.finite_count == 0) {
            svg += text(x, middle, "middle", 11, "bez hodnot");
            continue;
        }
        // The whisker is drawn through first and the filled box then covers its middle part; the
        // median comes last to stay visible.
        svg += line(x, y_of(s.p90), x, y_of(s.p10), box_stroke, 1.5);
        svg += line(x - half / 2.0, y_of(s.p90), x + half / 2.0, y_of(s.p90), box_stroke, 1.5);
        svg += line(x - half / 2.0, y_of(s.p10), x + half / 2.0, y_of(s.p10), box_stroke, 1.5);
        // A rectangle starts at its upper edge, which is q3 here, and its height is positive
        // because q1 lies lower on the page.
        svg += "<rect x=\"" + at(x - half) + "\" y=\"" + at(y_of(s.q3)) + "\" width=\"" + at(2.0 * half) +
               "\" height=\"" + at(y_of(s.q1) - y_of(s.q3)) + "\" fill=\"" + box_fill + "\" stroke=\"" + box_stroke +
               "\" stroke-width=\"1.5\"/>\n";
        svg += line(x - half, y_of(s.median), x + half, y_of(s.median), box_stroke, 3.0);
    }
    // The references' legend below the labels of the boxes.
    for (std::size_t r = 0; r < references.size(); ++r) {
        const chart_reference& reference = references[r];
        const double legend_y = bottom + 50.0 + 14.0 * static_cast<double>(r);
        svg += dashed_line(left, legend_y - 4.0, left + 24.0, legend_y - 4.0, r);
        std::string legend = reference.label + " " + fixed_text(reference.value, 2);
        // A value beyond the reach, or infinite, gets the note in place of a line; NaN gets
        // neither, just its legend entry.
        if (on_axis(reference.value)) svg += dashed_line(left, y_of(reference.value), right, y_of(reference.value), r);
        else if (!std::isnan(reference.value)) legend += " (nad osou)";
        svg += text(left + 30.0, legend_y, "start", 11, legend);
    }
    svg += line(left, top, left, bottom, ink, 1.5);
    svg += line(left, bottom, right, bottom, ink, 1.5);
    return svg + "</svg>\n";
}
