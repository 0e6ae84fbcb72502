/*
 * Builds the range in two steps whose order matters: the extremes of the pool's calibrated values
 * first, then the given bounds written over them. The other two functions apply such a range to
 * one interval at a time.
 */
#include "prenos_parametru/feasible_range.h"

#include <cmath>
#include <limits>

namespace {

double moved_into(double value, double lower, double upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

}  // namespace

feasible_range feasible_range_of(const run_context& run, const donor_pool& pool,
                                 const std::vector<parameter_bound>& bounds) {
    const int c = run.parameters.parameter_count();
    const double infinity = std::numeric_limits<double>::infinity();
    const auto count = static_cast<std::size_t>(c);
    // The ends start inverted so that the first number met replaces both. A parameter without any
    // calibrated value keeps them, and its width of -inf makes covers_most_of_range answer false.
    feasible_range range{std::vector<double>(count, infinity), std::vector<double>(count, -infinity), false,
                         std::vector<double>(count), std::vector<int>(count, 0)};
    for (int r = 0; r < pool.rows.rows; ++r) {
        const const_catchment_row values = run.parameters.row(pool.rows.id(r));
        for (std::size_t h = 0; h < count; ++h) {
            // A NaN fails both comparisons and so leaves the extremes alone.
            if (values[h + 1] < range.lower[h]) range.lower[h] = values[h + 1];
            if (values[h + 1] > range.upper[h]) range.upper[h] = values[h + 1];
            if (!std::isnan(values[h + 1])) ++range.calibrated_values[h];
        }
    }
    // 19 calibrated values give 1/20 = 0.05 on each side, none give 1.
    for (std::size_t h = 0; h < count; ++h) range.miss_share[h] = 1.0 / (range.calibrated_values[h] + 1.0);
    for (std::size_t h = 0; h < bounds.size(); ++h) {
        if (!bounds[h].given) continue;
        range.lower[h] = bounds[h].lower;
        range.upper[h] = bounds[h].upper;
        range.miss_share[h] = 0.0;
        range.from_file = true;
    }
    return range;
}

void cut_to_range(double range_lower, double range_upper, double& lower, double& upper) {
    lower = moved_into(lower, range_lower, range_upper);
    upper = moved_into(upper, range_lower, range_upper);
}

bool covers_most_of_range(double range_lower, double range_upper, double lower, double upper) {
    const double width = range_upper - range_lower;
    // An infinite bound from the file ends here too, as no share of an infinite width can be
    // taken.
    if (!(std::isfinite(width) && width > 0.0)) return false;
    return upper - lower >= 0.9 * width;
}
