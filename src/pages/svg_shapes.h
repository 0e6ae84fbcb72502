#pragma once

#include <string>

// The shapes every chart and map of the pages is drawn with, in one look:
// coordinates with one decimal, a generic font family, dark ink on white.
namespace svg_shapes {

inline constexpr const char* font = "font-family=\"sans-serif\"";
inline constexpr const char* ink = "#1a1a1a";
inline constexpr const char* grid = "#c8c8c8";

// A coordinate or length with one decimal.
std::string at(double value);

// The opening of a picture of that size on a white ground; label is its
// accessible name.
std::string svg_open(double width, double height, const std::string& label);

std::string line(double x1, double y1, double x2, double y2, const char* stroke, double width);

// Text anchored "start", "middle" or "end" at (x, y); extra attributes follow
// the fill (each with its leading space).
std::string text(double x, double y, const char* anchor, int size, const std::string& content,
                 const std::string& extra = "");

}  // namespace svg_shapes
