/*
 * Measures how far each calibrated parameter ranges over the eligible catchments, from its 5th to
 * its 95th percentile, and re-expresses a percentage deviation as a percentage of such a range.
 */
#include "scoring/parameter_spread.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scoring/percentile.h"

std::vector<parameter_spread> parameter_spreads(const catchment_table& parameters, std::span<const char> eligible) {
    std::vector<parameter_spread> spreads(static_cast<std::size_t>(parameters.value_count()));
    std::vector<double> values;
    // A row holds its parameter values from index 1, while the spreads are stored from 0.
    for (int p = 1; p <= parameters.value_count(); ++p) {
        values.clear();
        for (int r = 0; r < parameters.rows; ++r) {
            const double value = parameters.row(r)[static_cast<std::size_t>(p)];
            if ((eligible.empty() || eligible[static_cast<std::size_t>(r)] != 0) && std::isfinite(value))
                values.push_back(value);
        }
        std::sort(values.begin(), values.end());
        parameter_spread& spread = spreads[static_cast<std::size_t>(p) - 1];
        spread.finite_count = static_cast<int>(values.size());
        if (values.empty()) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            spread.minimum = spread.maximum = spread.smallest_magnitude = spread.p05 = spread.p95 = spread.spread = nan;
            continue;
        }
        spread.minimum = values.front();
        spread.maximum = values.back();
        // The sorted order does not give this one when signs differ: of -3, 0.5 and 4 it is 0.5,
        // in the middle.
        spread.smallest_magnitude = std::fabs(values.front());
        for (const double value : values) spread.smallest_magnitude = std::min(spread.smallest_magnitude, std::fabs(value));
        spread.p05 = sorted_percentile(values, 5);
        spread.p95 = sorted_percentile(values, 95);
        spread.spread = spread.p95 - spread.p05;
    }
    return spreads;
}

// Multiplying by |calibrated| undoes the division by it: 5 against a calibrated 4 deviates by 25
// %, and with a spread of 10 this gives 25 * 4 / 10 = 10.
double scaled_deviation(double percent_deviation, double calibrated, double spread) {
    // An infinite deviation from a calibrated 0 would otherwise become infinity times 0, a NaN.
    if (!std::isfinite(percent_deviation)) return percent_deviation;
    return percent_deviation * std::fabs(calibrated) / spread;
}
