/*
 * Builds GeoJSON by joining strings, from the inside out: numbers and strings first, then
 * geometries, features and the collection. Each function returns finished JSON text that the next
 * one inserts unchanged, so escaping and null handling happen once, at the lowest level.
 */
#include "report/geojson_text.h"

#include <cmath>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "data/geography.h"

// JSON has no notation for NaN or infinity, so writing them as numbers would make the whole
// document unreadable to a parser.
std::string json_number(double value) {
    if (!std::isfinite(value)) return json_null;
    std::string text;
    append_shortest(text, value);
    return text;
}

std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += printf_text("\\u%04x", static_cast<unsigned>(u));
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string json_boolean(bool value) { return value ? "true" : "false"; }

namespace {

// Arguments come latitude first but are written longitude first: 50.1 and 14.4 give [14.4,50.1].
std::string position(double latitude, double longitude) {
    return "[" + json_number(longitude) + "," + json_number(latitude) + "]";
}

}  // namespace

std::string point_geometry(double latitude, double longitude) {
    if (!is_valid_position({latitude, longitude})) return json_null;
    return "{\"type\":\"Point\",\"coordinates\":" + position(latitude, longitude) + "}";
}

std::string line_geometry(double latitude1, double longitude1, double latitude2, double longitude2) {
    if (!is_valid_position({latitude1, longitude1}) || !is_valid_position({latitude2, longitude2})) return json_null;
    return "{\"type\":\"LineString\",\"coordinates\":[" + position(latitude1, longitude1) + "," +
           position(latitude2, longitude2) + "]}";
}

// Names are escaped here but values are inserted as they are, so a value must already be JSON
// text, made by json_string for instance.
std::string geojson_feature(const std::string& geometry, const std::vector<geojson_property>& properties) {
    std::string feature = "{\"type\":\"Feature\",\"geometry\":" + geometry + ",\"properties\":{";
    for (std::size_t i = 0; i < properties.size(); ++i)
        feature += (i == 0 ? "" : ",") + json_string(properties[i].name) + ":" + properties[i].value;
    return feature + "}}";
}

std::string geojson_collection(const std::vector<std::string>& features) {
    std::string text = "{\"type\":\"FeatureCollection\",\"features\":[\n";
    // The comma is left out after the last feature, as JSON allows no trailing comma. Without
    // features the array is empty and still valid.
    for (std::size_t i = 0; i < features.size(); ++i) text += features[i] + (i + 1 < features.size() ? ",\n" : "\n");
    return text + "]}\n";
}
