/*
 * Turns leave-one-out errors into intervals: fit_interval sorts the errors and picks two
 * quantiles, which interval_bounds puts around a transferred value on the scale transfer_error
 * measured them in.
 */
#include "prenos/prediction_interval.h"

#include <algorithm>
#include <cmath>
#include <limits>

double transfer_error(error_scale scale, double calibrated, double transferred) {
    return scale == error_scale::logarithmic ? std::log(calibrated) - std::log(transferred) : calibrated - transferred;
}

double conformal_quantile(const std::vector<double>& sorted_errors, double level) {
    const auto n = static_cast<double>(sorted_errors.size());
    // Returns before the clamp below, whose bounds 1 and 0 would be out of order.
    if (sorted_errors.empty()) return std::numeric_limits<double>::quiet_NaN();
    // With 9 errors and P = 0.5 the levels 0.25 and 0.75 give ceil(2.5) = 3 and ceil(7.5) = 8, the
    // third and eighth errors; at level 0.95 ceil(9.5) = 10 is clamped to 9.
    const double rank = std::clamp(std::ceil((n + 1) * level), 1.0, n);
    return sorted_errors[static_cast<std::size_t>(rank) - 1];
}

parameter_interval fit_interval(error_scale scale, std::vector<double> errors, double level) {
    std::sort(errors.begin(), errors.end());
    return {scale, static_cast<int>(errors.size()), conformal_quantile(errors, (1 - level) / 2),
            conformal_quantile(errors, (1 + level) / 2)};
}

void interval_bounds(const parameter_interval& interval, double transferred, double& lower, double& upper) {
    if (interval.scale == error_scale::logarithmic) {
        lower = transferred * std::exp(interval.low);
        upper = transferred * std::exp(interval.high);
    } else {
        lower = transferred + interval.low;
        upper = transferred + interval.high;
    }
}
