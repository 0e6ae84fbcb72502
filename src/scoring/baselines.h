#pragma once

#include <span>
#include <vector>

#include "common/catchment_table.h"
#include "scoring/combination_score.h"
#include "scoring/parameter_spread.h"
#include "vocabulary/codes.h"
#include "weighted_mean/combination_rules.h"

// The two reference schemes a regionalisation is measured against, scored
// over the same targets and by the same rule as a descriptor combination:
// - the regional median: a target gets, per parameter, the median of the
//   finite calibrated values of every other eligible catchment ("no
//   information" about the target);
// - spatial proximity: a target gets the calibrated parameters, as they are,
//   of the one eligible catchment nearest to it on the globe, or the
//   weighted mean of the few nearest.
// Their deviations are those of the engine, |t / c * 100 - 100|, taken as a
// deviation file would hold them (deviation_as_written), and rescaled to the
// spread when the deviation kind asks for it.

struct baseline_inputs {
    const catchment_table* parameters = nullptr;  // the calibrated parameters of the gauged catchments
    std::span<const char> eligible;               // per row: may give parameters; empty: every row
    std::span<const int> target_rows;             // the targets as rows of the table, in target order
    deviation_kind kind = deviation_kind::percent;
    std::span<const parameter_spread> spreads;    // per parameter, for deviation_kind::spread
};

// A target has donors when another eligible catchment exists.
target_outcomes regional_median_outcomes(const baseline_inputs& inputs);

// Latitude and longitude in degrees per row of the table. The distance is the
// great-circle angle (data/geography); of equally near catchments the first
// in table order gives. Only a valid position is measured: a target without
// one (a NaN in either coordinate), or without another eligible catchment
// with one, has no donor.
target_outcomes spatial_proximity_outcomes(const baseline_inputs& inputs, std::span<const double> latitude,
                                           std::span<const double> longitude);

// Spatial proximity with several donors: per entry of donor_counts, each
// target gets the inverse-distance weighted mean (weighted_mean, the rule of
// the scheme's donors, the great-circle angle as the distance) of the
// parameters of up to that many eligible catchments nearest to it, picked as
// spatial_proximity_outcomes picks one (nearest first, of equally near ones
// the first in table order) and summed in table order. The nearest are
// sought once for the largest count.
std::vector<target_outcomes> nearest_donors_outcomes(const baseline_inputs& inputs, std::span<const double> latitude,
                                                     std::span<const double> longitude,
                                                     std::span<const int> donor_counts);

// The same under a combination rule, and for any k up to the most sought: the
// eligible catchments nearest to each target (angle and row, nearest first, of
// equally near ones the first in table order), per target in target order,
// found once; then spatial proximity with k donors combined by the rule
// (weighted_mean/combination_rules.h), the donors in table order.
struct nearest_catchments {
    std::vector<std::vector<std::pair<double, int>>> of_target;
};
nearest_catchments find_nearest_catchments(const baseline_inputs& inputs, std::span<const double> latitude,
                                           std::span<const double> longitude, int most);
target_outcomes nearest_donors_outcomes(const baseline_inputs& inputs, const nearest_catchments& nearest, int k,
                                        combination_rule rule, const parameter_traits& traits);

