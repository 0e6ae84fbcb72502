/*
 * Turns positions in degrees into one SVG picture, built as a string from back to front. map_svg
 * keeps pointers to the points with valid positions, and frame_of derives from them the one
 * map_frame that the axes, lines and points all use to turn degrees into pixels. The picture's
 * height is fixed before the legend is written, so legend_rows has to foresee the very rows that
 * legend emits. The pointers refer to the caller's vectors and are used only during the call.
 */
#include "pages/svg_map.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "data/geography.h"
#include "pages/svg_chart.h"
#include "pages/svg_shapes.h"

namespace {

using svg_shapes::at;
using svg_shapes::grid;
using svg_shapes::ink;
using svg_shapes::line;
using svg_shapes::text;

constexpr double pi = 3.14159265358979323846;

// The room of the frame: at most this wide and high, the margins around it.
constexpr double widest = 880.0;
constexpr double highest = 620.0;
// Holds the latitude tick labels, which end 7 pixels left of the frame, and the turned axis title
// at x = 16.
constexpr double left = 64.0;
constexpr double right_margin = 24.0;
// Leaves room for the title, whose baseline lies at y = 20.
constexpr double top = 36.0;
constexpr double legend_row = 18.0;
// Lines between points, under them: grey, so that the points' colours stand out.
const char* const line_stroke = "#7f7f7f";

// Where the drawn points lie, in degrees, and how a degree of each maps to
// pixels: x grows east, y south.
struct map_frame {
    double west = 0.0, east = 0.0, south = 0.0, north = 0.0;
    // A degree of longitude takes east_scale times as many pixels.
    double pixels_per_degree = 1.0;  // of latitude
    double east_scale = 1.0;         // the cosine of the mean latitude
    double width = 0.0, height = 0.0;

    double x_of(double longitude) const { return left + (longitude - west) * east_scale * pixels_per_degree; }
    double y_of(double latitude) const { return top + (north - latitude) * pixels_per_degree; }
};

// The points' extent, widened on every side by 3 % of its larger projected
// side (at least half a degree), so that no circle touches the frame.
map_frame frame_of(const std::vector<const map_point*>& drawn) {
    // Needs at least one point, as the mean below divides by their count; map_svg returns before
    // this call when there is none.
    map_frame frame;
    // Starting from the opposite infinities lets the first point set all four edges.
    frame.west = frame.south = INFINITY;
    frame.east = frame.north = -INFINITY;
    double latitude_sum = 0.0;
    for (const map_point* point : drawn) {
        frame.west = std::min(frame.west, point->longitude);
        frame.east = std::max(frame.east, point->longitude);
        frame.south = std::min(frame.south, point->latitude);
        frame.north = std::max(frame.north, point->latitude);
        latitude_sum += point->latitude;
    }
    const double mean_latitude = latitude_sum / static_cast<double>(drawn.size());
    // The cosine nears 0 towards the poles, and the padding below divides by it. The floor of 0.1
    // takes over from about 84 degrees of latitude.
    frame.east_scale = std::max(std::cos(mean_latitude * (pi / 180.0)), 0.1);
    // Measured in degrees of latitude. An extent of 7 by 2.5 projected degrees gives 0.03 * 7 =
    // 0.21, so 0.5 is used; the 3 % wins only above about 16.7 degrees. The minimum also gives a
    // single point a frame of 1 by 1 degree, which keeps the divisions below away from zero.
    const double pad = std::max(0.03 * std::max((frame.east - frame.west) * frame.east_scale, frame.north - frame.south), 0.5);
    frame.south -= pad;
    frame.north += pad;
    // Divided by east_scale so that the margin is as many pixels wide at the sides as above and
    // below.
    frame.west -= pad / frame.east_scale;
    frame.east += pad / frame.east_scale;
    const double across = (frame.east - frame.west) * frame.east_scale;
    const double down = frame.north - frame.south;
    // The smaller of the two scales fits both limits. For a single point across and down are both
    // 1, so min(880, 620) gives a frame of 620 by 620 pixels.
    frame.pixels_per_degree = std::min(widest / across, highest / down);
    frame.width = across * frame.pixels_per_degree;
    frame.height = down * frame.pixels_per_degree;
    return frame;
}

// Round ticks within [low, high], at least about 50 pixels apart over
// `pixels`.
struct ticks {
    std::vector<double> values;
    int decimals = 0;
};

ticks ticks_within(double low, double high, double pixels) {
    const double span = high - low;
    // Under 250 pixels the axis is computed for a longer span than the real one, which asks for a
    // coarser step: at 125 pixels the span counts double.
    const axis_scale scale = round_axis(span * std::max(1.0, 250.0 / pixels));
    ticks result;
    result.decimals = scale.decimals;
    // Starts at the first multiple of the step not below low: for low 12.3 and step 0.5,
    // ceil(24.6) = 25 gives 12.5. Multiplying a whole k each time keeps rounding errors from
    // adding up, as they would if the step were added repeatedly.
    for (double k = std::ceil(low / scale.step); k * scale.step <= high; k += 1.0) result.values.push_back(k * scale.step);
    return result;
}

std::string frame_and_axes(const map_frame& frame) {
    const double right = left + frame.width;
    const double bottom = top + frame.height;
    std::string svg;
    const ticks east_ticks = ticks_within(frame.west, frame.east, frame.width);
    for (const double longitude : east_ticks.values) {
        const double x = frame.x_of(longitude);
        svg += line(x, top, x, bottom, grid, 0.6);
        svg += line(x, bottom, x, bottom + 4.0, ink, 1.0);
        svg += text(x, bottom + 17.0, "middle", 11, fixed_text(longitude, east_ticks.decimals));
    }
    // Computed apart from the longitude ticks, so the two axes may differ in step and decimals.
    const ticks north_ticks = ticks_within(frame.south, frame.north, frame.height);
    for (const double latitude : north_ticks.values) {
        const double y = frame.y_of(latitude);
        svg += line(left, y, right, y, grid, 0.6);
        svg += line(left - 4.0, y, left, y, ink, 1.0);
        svg += text(left - 7.0, y + 4.0, "end", 11, fixed_text(latitude, north_ticks.decimals));
    }
    // Written after the grid lines, so that the border covers their ends.
    svg += "<rect x=\"" + at(left) + "\" y=\"" + at(top) + "\" width=\"" + at(frame.width) + "\" height=\"" +
           at(frame.height) + "\" fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"1.0\"/>\n";
    svg += text(left + frame.width / 2.0, bottom + 36.0, "middle", 12, "zemepisna delka [stupne]");
    const double middle = top + frame.height / 2.0;
    // Rotated about its own anchor point, so the title stays centred on the frame's height and
    // reads from bottom to top.
    svg += text(16.0, middle, "middle", 12, "zemepisna sirka [stupne]",
                " transform=\"rotate(-90 16 " + at(middle) + ")\"");
    return svg;
}

// The circles' radius: smaller as the points grow many.
double radius_for(std::size_t points) {
    // Up to 900 points get the full 5 pixels (150 / 30), 2500 get 3, and from about 11,500 on the
    // radius stays at 1.4.
    return std::clamp(150.0 / std::sqrt(static_cast<double>(points)), 1.4, 5.0);
}

// Leaves the element open: the caller adds "/>" or, for a tooltip, "><title>...</title></circle>".
// The paint is inserted as it stands and must be finished attributes.
std::string circle(double x, double y, double r, const std::string& paint) {
    return "<circle cx=\"" + at(x) + "\" cy=\"" + at(y) + "\" r=\"" + at(r) + "\" " + paint;
}

std::string points_drawn(const std::vector<const map_point*>& drawn, const std::vector<map_category>& categories,
                         const map_frame& frame) {
    const double r = radius_for(drawn.size());
    // Counts the points drawn, not those given, so points without a valid position do not cost the
    // others their labels.
    const bool labelled = drawn.size() <= few_points;
    std::string svg;
    for (const map_point* point : drawn) {
        const double x = frame.x_of(point->longitude);
        const double y = frame.y_of(point->latitude);
        const std::string tip = point->label + (point->tip.empty() ? "" : ": " + point->tip);
        // The category indexes the vector directly, so it must lie between 0 and the number of
        // categories less one. The tip is escaped here because it does not pass through text(),
        // which escapes its content itself.
        svg += circle(x, y, r, std::string("fill=\"") + categories[static_cast<std::size_t>(point->category)].fill + '"') +
               "><title>" + xml_escaped(tip) + "</title></circle>\n";
        // The 1-pixel stroke centred on r + 1.5 begins at r + 1, which leaves a narrow gap around
        // the filled circle.
        if (point->ring)
            svg += circle(x, y, r + 1.5, std::string("fill=\"none\" stroke=\"") + ink + "\" stroke-width=\"1.0\"") + "/>\n";
        if (labelled) svg += text(x + r + 3.0, y + 4.0, "start", 10, point->label);
    }
    return svg;
}

// The lines' legend row: a sample and the label with the count drawn.
struct line_legend {
    // map_svg fills this struct by position, label first and count second, so the order of the
    // fields matters.
    std::string label;
    std::size_t drawn = 0;
    bool shown() const { return !label.empty() && drawn > 0; }
};

std::string legend(double y, const std::vector<const map_point*>& drawn, const std::vector<map_category>& categories,
                   const std::string& legend_title, const std::string& ring_label, std::size_t not_drawn,
                   const line_legend& lines) {
    // A category without any drawn point keeps its row, with a count of 0.
    std::vector<std::size_t> counts(categories.size(), 0);
    bool ringed = false;
    for (const map_point* point : drawn) {
        ++counts[static_cast<std::size_t>(point->category)];
        ringed = ringed || point->ring;
    }
    // y is the baseline of the last row written. Each later row advances it first, so a row left
    // out takes no space.
    std::string svg = text(left, y, "start", 12, legend_title, " font-weight=\"bold\"");
    for (std::size_t c = 0; c < categories.size(); ++c) {
        y += legend_row;
        // The centre lies 4 pixels above the baseline, level with the middle of the text. The
        // radius is fixed, however small the circles on the map are.
        svg += circle(left + 6.0, y - 4.0, 5.0, std::string("fill=\"") + categories[c].fill + '"') + "/>\n";
        svg += text(left + 18.0, y, "start", 12, categories[c].label + " (" + std::to_string(counts[c]) + ")");
    }
    // This condition and the two below decide which rows appear; legend_rows repeats them, and a
    // change to one must be made in both or the picture's height no longer fits.
    if (ringed && !ring_label.empty()) {
        y += legend_row;
        svg += circle(left + 6.0, y - 4.0, 5.0, std::string("fill=\"none\" stroke=\"") + ink + "\" stroke-width=\"1.5\"") +
               "/>\n";
        svg += text(left + 18.0, y, "start", 12, ring_label);
    }
    if (lines.shown()) {
        y += legend_row;
        svg += line(left, y - 4.0, left + 12.0, y - 4.0, line_stroke, 2.0);
        svg += text(left + 18.0, y, "start", 12, lines.label + " (" + std::to_string(lines.drawn) + ")");
    }
    if (not_drawn > 0) {
        y += legend_row;
        svg += text(left, y, "start", 12, "nezakresleno (bez platnych souradnic): " + std::to_string(not_drawn));
    }
    return svg;
}

// The legend's rows below the axis title.
std::size_t legend_rows(const std::vector<const map_point*>& drawn, std::size_t categories,
                        const std::string& ring_label, std::size_t not_drawn, const line_legend& lines) {
    const bool ringed = !ring_label.empty() &&
                        std::any_of(drawn.begin(), drawn.end(), [](const map_point* point) { return point->ring; });
    // The leading 1 is the legend's title. Three categories, a ring row, no lines and two points
    // not drawn give 1 + 3 + 1 + 0 + 1 = 6.
    return 1 + categories + (ringed ? 1 : 0) + (lines.shown() ? 1 : 0) + (not_drawn > 0 ? 1 : 0);
}

std::vector<const map_line*> lines_drawable(const std::vector<map_line>& lines) {
    std::vector<const map_line*> drawable;
    // Both ends must be valid; the result points into the given vector, which has to outlive it.
    for (const map_line& each : lines)
        if (is_valid_position({each.latitude1, each.longitude1}) && is_valid_position({each.latitude2, each.longitude2}))
            drawable.push_back(&each);
    return drawable;
}

std::string lines_drawn(const std::vector<const map_line*>& lines, const map_frame& frame) {
    std::string svg;
    for (const map_line* each : lines)
        svg += line(frame.x_of(each->longitude1), frame.y_of(each->latitude1), frame.x_of(each->longitude2),
                    frame.y_of(each->latitude2), line_stroke, each->width);
    return svg;
}

}  // namespace

std::string map_svg(const std::string& title, const std::vector<map_point>& points,
                    const std::vector<map_category>& categories, const std::string& legend_title,
                    const std::string& ring_label) {
    return map_svg(title, points, categories, legend_title, ring_label, {}, "");
}

std::string map_svg(const std::string& title, const std::vector<map_point>& points,
                    const std::vector<map_category>& categories, const std::string& legend_title,
                    const std::string& ring_label, const std::vector<map_line>& lines, const std::string& line_label) {
    std::vector<const map_point*> drawn;
    for (const map_point& point : points)
        if (is_valid_position({point.latitude, point.longitude})) drawn.push_back(&point);
    if (drawn.empty()) return "";
    // Only points are counted here; a line left out goes unmentioned in the legend's note.
    const std::size_t not_drawn = points.size() - drawn.size();
    const std::vector<const map_line*> drawable = lines_drawable(lines);
    const line_legend line_row{line_label, drawable.size()};

    const map_frame frame = frame_of(drawn);
    // The tick labels lie 17 and the axis title 36 pixels below the frame, so the legend's title
    // follows 28 pixels under the latter.
    const double legend_top = top + frame.height + 64.0;
    // Whole pixels, as a renderer sizes its picture.
    const double width = std::ceil(std::max(left + frame.width + right_margin, 520.0));
    // The first row sits at legend_top itself, hence one step less than there are rows: 6 rows put
    // the last baseline 90 pixels lower, with 14 left beneath it.
    const double height = std::ceil(
        legend_top + legend_row * static_cast<double>(legend_rows(drawn, categories.size(), ring_label, not_drawn, line_row) - 1) + 14.0);

    std::string svg = svg_shapes::svg_open(width, height, title);
    svg += text(left, 20.0, "start", 14, title, " font-weight=\"bold\"");
    svg += frame_and_axes(frame);
    // SVG paints in document order, so the lines must be added before the points to lie under
    // them.
    svg += lines_drawn(drawable, frame);
    svg += points_drawn(drawn, categories, frame);
    svg += legend(legend_top, drawn, categories, legend_title, ring_label, not_drawn, line_row);
    return svg + "</svg>\n";
}
