#pragma once

#include <unordered_map>
#include <vector>

#include "common/catchment_table.h"
#include "common/command_line.h"

// Where the catchments of a transfer lie, with --souradnice: latitude and
// longitude in degrees from the two descriptor columns, read from the raw
// descriptor tables (gauged and ungauged, which have the same columns) as
// they give them, neither checked nor converted; a position that is not valid
// (report/geojson_text) is drawn nowhere.
struct geo_position {
    double latitude = 0.0;
    double longitude = 0.0;
};

struct catchment_positions {
    std::unordered_map<double, geo_position> gauged;  // by ID
    std::vector<geo_position> ungauged;               // per row of the ungauged table
};

// The columns of --souradnice by number or by name (the descriptor tables'
// names, as the combination's line names them); stops, as the evaluation
// does, for a name no column has and for a column beyond the table.
catchment_positions take_catchment_positions(const catchment_table& gauged_descriptors,
                                             const catchment_table& ungauged_descriptors,
                                             const column_names& descriptor_names, const column_list& columns);

// The great-circle distance in kilometres between two valid positions, on a
// sphere of radius earth_radius_km; NaN where either is not valid.
inline constexpr double earth_radius_km = 6371.0;
double great_circle_km(const geo_position& a, const geo_position& b);
