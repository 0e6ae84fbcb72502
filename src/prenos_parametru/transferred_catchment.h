#pragma once

#include <vector>

#include "engine/target_pass.h"
#include "prenos_parametru/far_targets.h"
#include "prenos_parametru/feasible_range.h"
#include "prenos_parametru/parameter_range.h"
#include "prenos_parametru/prediction_interval.h"

// What the transfer's tables hold of one ungauged catchment.
struct transferred_catchment {
    double id = 0.0;
    int donor_count = 0;
    parameter_source source = parameter_source::none;
    std::vector<double> parameters;  // NaN without a source
    parameter_range range;           // over the catchments the parameters came from
    double minimum_distance = 0.0;   // to the nearest possible donor
    // The catchments the parameters came from, with their distances as the
    // weights took them (a distance of 0 given as 1e-12).
    std::vector<screening_record> sources;
    // With --interval: the prediction interval of each parameter (NaN without
    // one), cut to the feasible range, and how the smallest distance stands
    // among the gauged catchments'.
    std::vector<double> interval_lower;
    std::vector<double> interval_upper;
    double distance_percentile = 0.0;
    bool far = false;
};

transferred_catchment transferred_catchment_of(const run_context& run, const target_result& result);

// The bounds of each parameter's interval around the catchment's parameters,
// cut to the feasible range where the interval is to be cut.
void set_prediction_intervals(const prediction_intervals& intervals, const feasible_range& range,
                              transferred_catchment& catchment);

// Its smallest distance against the gauged catchments'.
void set_distance_standing(const nearest_distance_reference& reference, transferred_catchment& catchment);
