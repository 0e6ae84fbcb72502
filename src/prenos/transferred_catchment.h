#pragma once

#include <vector>

#include "engine/target_pass.h"
#include "prenos/parameter_range.h"
#include "prenos/prediction_interval.h"

// What the transfer's two tables hold of one ungauged catchment.
struct transferred_catchment {
    double id = 0.0;
    int donor_count = 0;
    parameter_source source = parameter_source::none;
    std::vector<double> parameters;  // NaN without a source
    parameter_range range;           // over the catchments the parameters came from
    // With --interval: the prediction interval of each parameter (NaN without one).
    std::vector<double> interval_lower;
    std::vector<double> interval_upper;
};

transferred_catchment transferred_catchment_of(const run_context& run, const target_result& result);

// The bounds of each parameter's interval around the catchment's parameters.
void set_prediction_intervals(const prediction_intervals& intervals, transferred_catchment& catchment);
