#pragma once

#include <string>

// The faults of a text read as GeoJSON (RFC 7946) of the kinds the tools
// write, "" when it has none. Checked independently of the writer:
// - JSON (RFC 8259): the grammar, strictly (no NaN or Infinity, no trailing
//   comma, no leading zeros, escapes only as the RFC has them), one value and
//   nothing after it but white space;
// - the closed types: the top a FeatureCollection with exactly "type" and
//   "features" (an array of Feature objects); a Feature with exactly "type",
//   "geometry" (a geometry object or null) and "properties" (an object or
//   null), and no member that the RFC gives to other types ("coordinates",
//   "features", ...); a geometry "Point" or "LineString" with exactly "type"
//   and "coordinates";
// - positions: [longitude, latitude], two numbers, the longitude within
//   [-180, 180] and the latitude within [-90, 90]; a LineString of at least
//   two positions.
std::string geojson_faults(const std::string& text);
