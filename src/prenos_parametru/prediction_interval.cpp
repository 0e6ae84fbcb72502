/*
 * Fits an interval by sorting the errors, settling the share each side may miss, turning that
 * share into ranks and taking the errors at those ranks. The ends stay on the error's scale until
 * interval_bounds applies them to a transferred value, so one fit serves any number of targets.
 */
#include "prenos_parametru/prediction_interval.h"

#include <algorithm>
#include <cmath>
#include <limits>

double transfer_error(error_scale scale, double calibrated, double transferred) {
    return scale == error_scale::logarithmic ? std::log(calibrated) - std::log(transferred) : calibrated - transferred;
}

namespace {

constexpr double rank_tolerance = 1e-9;

}  // namespace

conformal_ranks conformal_ranks_of(std::size_t n, double side_share) {
    const double count = static_cast<double>(n) + 1;
    const double lower = count * side_share;
    const double upper = count * (1 - side_share);
    // For 39 errors and a share of 0.05 the products are 2 and 38, the second smallest and the
    // second largest error. Without the tolerance, a product a hair below 2 would fall to rank 1.
    return {static_cast<long long>(std::floor(lower + rank_tolerance)),
            static_cast<long long>(std::ceil(upper - rank_tolerance))};
}

double side_share_of(double level, double range_miss) {
    const double share = (1 - level) / 2 - range_miss;
    // Within rounding of 0 the range holds exactly P: 1/20 at P = 0.9.
    if (share < -rank_tolerance) return std::numeric_limits<double>::quiet_NaN();
    // A share of 0 gives the ranks 0 and n + 1, so the errors set no bound and the range alone
    // does.
    return share < 0.0 ? 0.0 : share;
}

void conformal_quantiles(const std::vector<double>& sorted_errors, double side_share, double& low, double& high) {
    const double infinity = std::numeric_limits<double>::infinity();
    const auto n = static_cast<long long>(sorted_errors.size());
    const conformal_ranks ranks = conformal_ranks_of(sorted_errors.size(), side_share);
    low = ranks.lower >= 1 ? sorted_errors[static_cast<std::size_t>(ranks.lower) - 1] : -infinity;
    high = ranks.upper <= n ? sorted_errors[static_cast<std::size_t>(ranks.upper) - 1] : infinity;
}

parameter_interval fit_interval(error_scale scale, std::vector<double> errors, double level, double range_miss) {
    std::sort(errors.begin(), errors.end());
    parameter_interval interval{scale, static_cast<int>(errors.size()), 0.0, 0.0, true};
    double share = side_share_of(level, range_miss);
    if (std::isnan(share)) {
        // With 9 calibrated values the range misses 0.1 a side, more than the 0.05 allowed at P =
        // 0.9, so the share is taken again without it.
        interval.cut = false;
        share = side_share_of(level, 0.0);
    }
    conformal_quantiles(errors, share, interval.low, interval.high);
    return interval;
}

void interval_bounds(const parameter_interval& interval, double transferred, double& lower, double& upper) {
    // Without errors both ends are infinite and would pass for a real, unbounded interval; NaN
    // marks that there is none.
    if (interval.error_count == 0) {
        lower = upper = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (interval.scale == error_scale::logarithmic) {
        lower = transferred * std::exp(interval.low);
        upper = transferred * std::exp(interval.high);
    } else {
        lower = transferred + interval.low;
        upper = transferred + interval.high;
    }
}
