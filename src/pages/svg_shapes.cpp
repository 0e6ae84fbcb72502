/*
 * Builds SVG elements as strings, which callers join in painting order. Numbers go through at(),
 * so every coordinate, length and stroke width is written with one decimal.
 */
#include "pages/svg_shapes.h"

#include "common/number_format.h"
#include "pages/svg_chart.h"

namespace svg_shapes {

std::string at(double value) { return fixed_text(value, 1); }

std::string svg_open(double width, double height, const std::string& label) {
    // The svg element stays open, and the caller appends "</svg>". The viewBox repeats the size,
    // so one unit is one pixel.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + at(width) + "\" height=\"" + at(height) +
           "\" viewBox=\"0 0 " + at(width) + ' ' + at(height) + "\" role=\"img\" aria-label=\"" +
           xml_escaped(label) + "\">\n<rect x=\"0\" y=\"0\" width=\"" + at(width) + "\" height=\"" + at(height) +
           "\" fill=\"#ffffff\"/>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* stroke, double width) {
    return "<line x1=\"" + at(x1) + "\" y1=\"" + at(y1) + "\" x2=\"" + at(x2) + "\" y2=\"" + at(y2) +
           "\" stroke=\"" + stroke + "\" stroke-width=\"" + at(width) + "\"/>\n";
}

std::string text(double x, double y, const char* anchor, int size, const std::string& content,
                 const std::string& extra) {
    // Escapes the content, so callers pass plain text; extra is inserted unchanged.
    return "<text x=\"" + at(x) + "\" y=\"" + at(y) + "\" text-anchor=\"" + anchor + "\" font-size=\"" +
           std::to_string(size) + "\" " + font + " fill=\"" + ink + '"' + extra + '>' + xml_escaped(content) +
           "</text>\n";
}

}  // namespace svg_shapes
