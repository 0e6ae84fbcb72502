#pragma once

#include <string>
#include <vector>

// A map of points drawn as inline SVG in the charts' manner (plain shapes and
// text, no scripts or outside references): each point a small circle at its
// latitude and longitude, coloured by its category, in an equirectangular
// projection whose east-west scale is the cosine of the points' mean
// latitude, so that shapes at mid latitudes keep their proportions. The frame
// carries longitude ticks below and latitude ticks on the left; the points lie
// inside it, clear of its edges, and the legend lies below the axis titles.
// Circles shrink as points grow many (from 100 to tens of thousands stay
// legible); up to few_points points carry their labels beside them, every
// point carries its label and tip as a tooltip.

struct map_category {
    std::string label;  // in the legend, followed by the count of its points drawn
    const char* fill;   // a colour of the SVG attribute
};

struct map_point {
    double latitude = 0.0;
    double longitude = 0.0;
    int category = 0;    // index into the categories
    bool ring = false;   // drawn with a dark ring around it
    std::string label;   // beside the point where the points are few
    std::string tip;     // in the tooltip after the label
};

// A straight line between two positions on the map (in the projection, not
// a great circle), of the given stroke width in pixels.
struct map_line {
    double latitude1 = 0.0;
    double longitude1 = 0.0;
    double latitude2 = 0.0;
    double longitude2 = 0.0;
    double width = 1.0;
};

inline constexpr std::size_t few_points = 20;

// Points are drawn in the given order, so later ones lie on top. ring_label
// names the ringed points in the legend ("" when none is). A point without a
// valid position (latitude in [-90, 90], longitude in [-180, 180]) is not drawn
// and is counted in a note below the legend. Without any drawable point: "".
std::string map_svg(const std::string& title, const std::vector<map_point>& points,
                    const std::vector<map_category>& categories, const std::string& legend_title,
                    const std::string& ring_label);

// The same map with lines drawn under the points, in the given order; a line
// with an end that is not a valid position is not drawn. The frame is that of
// the points, so a line should join two of them. line_label names the lines
// in the legend with the count of those drawn ("" for no legend row).
std::string map_svg(const std::string& title, const std::vector<map_point>& points,
                    const std::vector<map_category>& categories, const std::string& legend_title,
                    const std::string& ring_label, const std::vector<map_line>& lines, const std::string& line_label);
