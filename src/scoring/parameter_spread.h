#pragma once

#include <span>
#include <vector>

#include "common/catchment_table.h"

// How the calibrated values of one parameter lie over the gauged catchments
// that may give parameters (all of them without donor rules): the yardstick of
// the scaled deviation, and what tells that percentages of the calibrated
// value mislead. Only finite values count; every figure is NaN without any.
struct parameter_spread {
    int finite_count = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    double smallest_magnitude = 0.0;  // the smallest |value|
    double p05 = 0.0;                 // 5th and 95th percentile (scoring/percentile.h)
    double p95 = 0.0;
    double spread = 0.0;              // p95 - p05

    // A parameter whose values change sign (GR4J X2 runs from -10 to +10)
    // has calibrated values at or near 0, where a percentage of them explodes.
    bool changes_sign() const { return minimum < 0.0 && maximum > 0.0; }
    // The smallest |value| below 1 % of the spread: the same trouble.
    bool comes_near_zero() const { return smallest_magnitude < 0.01 * spread; }
};

// One per parameter column of the table; eligible holds a flag per row (empty:
// every row).
std::vector<parameter_spread> parameter_spreads(const catchment_table& parameters, std::span<const char> eligible);

// The deviation in percent of the parameter's spread: d * |c| / spread, where d
// is the absolute percentage deviation (as the deviation file holds it) and c
// the calibrated value; |t - c| / spread * 100 up to the rounding of d. A
// non-finite d stays non-finite.
double scaled_deviation(double percent_deviation, double calibrated, double spread);
