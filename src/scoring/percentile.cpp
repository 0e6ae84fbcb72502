/*
 * Interpolates a percentile from values the caller has already sorted, taking the rank in integer
 * arithmetic.
 */
#include "scoring/percentile.h"

#include <cstddef>
#include <limits>

double sorted_percentile(std::span<const double> sorted, int percent) {
    if (sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
    // h * 100, so that its whole part and fraction are exact.
    const std::size_t scaled = (sorted.size() - 1) * static_cast<std::size_t>(percent);
    const std::size_t low = scaled / 100;
    const double low_value = sorted[low];
    // Percent 100 ends here, so low + 1 stays inside the span.
    if (scaled % 100 == 0) return low_value;
    const double high_value = sorted[low + 1];
    if (high_value == low_value) return low_value;
    // Four values at percent 50: scaled 150, low 1, fraction 0.5.
    const double fraction = static_cast<double>(scaled % 100) / 100.0;
    return low_value + fraction * (high_value - low_value);
}
