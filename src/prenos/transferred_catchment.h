#pragma once

#include <vector>

#include "engine/target_pass.h"
#include "prenos/parameter_range.h"

// What the transfer's two tables hold of one ungauged catchment.
struct transferred_catchment {
    double id = 0.0;
    int donor_count = 0;
    parameter_source source = parameter_source::none;
    std::vector<double> parameters;  // NaN without a source
    parameter_range range;           // over the catchments the parameters came from
};

transferred_catchment transferred_catchment_of(const run_context& run, const target_result& result);
