#pragma once

#include <string>
#include <vector>

// GeoJSON (RFC 7946) for GIS programs: a FeatureCollection of features, each
// a geometry in WGS 84 longitude, latitude order and flat properties. Texts
// are built as JSON (RFC 8259) values, so every number is a JSON number and a
// value that is not finite is null. The collection carries only the members
// the RFC names ("type", "features"; a feature's "type", "geometry",
// "properties"), one feature per line, so that a diff or grep reads it.

// A JSON value: a number (shortest text that reads back to the same double;
// null when not finite), a string (escaped), a boolean, or null.
std::string json_number(double value);
std::string json_string(const std::string& text);
std::string json_boolean(bool value);
inline constexpr const char* json_null = "null";

// A Point, or null (a feature without geometry) where the position is not
// valid (data/geography).
std::string point_geometry(double latitude, double longitude);

// A LineString between two positions, or null where either is not valid.
std::string line_geometry(double latitude1, double longitude1, double latitude2, double longitude2);

// One property of a feature: its name and its JSON value.
struct geojson_property {
    std::string name;
    std::string value;
};

// A Feature from a geometry text and its properties, in their order.
std::string geojson_feature(const std::string& geometry, const std::vector<geojson_property>& properties);

// The FeatureCollection of the features, in their order.
std::string geojson_collection(const std::vector<std::string>& features);
