#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "common/catchment_table.h"
#include "data/geography.h"

// Where the catchments of a transfer lie, with --souradnice: each row's
// position from the two descriptor columns of the gauged and of the ungauged
// table (which have the same columns), read and checked as every tool reads
// them (data/geography): a coordinate beyond its range stops, naming its
// table's file, line and column; a NaN is no position, drawn nowhere.
struct catchment_positions {
    std::unordered_map<double, geo_position> gauged;  // by ID
    std::vector<geo_position> ungauged;               // per row of the ungauged table
    // The warning line when the gauged latitudes look like longitudes, else empty.
    std::string swapped_warning;
};

// The gauged table's rows first, then the ungauged table's, each from the top.
catchment_positions take_catchment_positions(const catchment_table& gauged_descriptors,
                                             const catchment_table& ungauged_descriptors,
                                             coordinate_columns columns);
