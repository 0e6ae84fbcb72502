#pragma once

#include <vector>

#include "engine/donor_pool.h"
#include "prenos_parametru/parameter_bounds_file.h"

// The range a parameter's prediction interval is cut to, so that every value
// within it is one the model accepts: by default the smallest and the largest
// calibrated value among the catchments that may be donors (the pool's rows;
// NaN values passed over), within which every transferred value, a weighted
// mean of donors, lies; where settings/meze_parametru.txt gives the model's
// own bounds of a parameter, those instead.
struct feasible_range {
    std::vector<double> lower;  // per parameter
    std::vector<double> upper;
    bool from_file = false;     // meze_parametru.txt gave at least one parameter's bounds
    // Per parameter, the share of further values like the gauged ones that
    // the range leaves out on each side: 1/(m + 1) for the range of m
    // calibrated values (prediction_interval.h), 0 for the file's bounds.
    std::vector<double> miss_share;
    std::vector<int> calibrated_values;  // m per parameter, for the console
};

feasible_range feasible_range_of(const run_context& run, const donor_pool& pool,
                                 const std::vector<parameter_bound>& bounds);

// An interval's ends cut to the range: each end moved into [lower, upper], so
// that an interval around a value the bounds leave out shrinks to the bound
// nearest to it. NaN ends stay NaN.
void cut_to_range(double range_lower, double range_upper, double& lower, double& upper);

// Whether a cut interval spans at least 90 % of the range's width, and so
// says little more than the range itself (never for a NaN interval, or a
// range without a finite, positive width).
bool covers_most_of_range(double range_lower, double range_upper, double lower, double upper);
