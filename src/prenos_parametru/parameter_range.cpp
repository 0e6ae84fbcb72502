/*
 * Scans the sources once per parameter. The result starts full of NaN and is overwritten only
 * where every source has a value, so skipping a parameter is enough to leave its bounds NaN.
 */
#include "prenos_parametru/parameter_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

parameter_range parameter_range_of(const parameter_lookup& parameters, const std::vector<screening_record>& sources) {
    const std::size_t count = static_cast<std::size_t>(parameters.parameter_count());
    const double none = std::numeric_limits<double>::quiet_NaN();
    parameter_range range{std::vector<double>(count, none), std::vector<double>(count, none)};
    if (sources.empty()) return range;
    for (std::size_t h = 0; h < count; ++h) {
        double smallest = std::numeric_limits<double>::infinity();
        double largest = -std::numeric_limits<double>::infinity();
        bool any_nan = false;
        for (const screening_record& source : sources) {
            const double value = parameters.row(source.id)[h + 1];
            // A NaN must be remembered separately, because std::min and std::max called in this
            // argument order keep the running value: 2, NaN, 5 would pass as the range 2 to 5.
            any_nan = any_nan || std::isnan(value);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        if (any_nan) continue;
        range.smallest[h] = smallest;
        range.largest[h] = largest;
    }
    return range;
}
