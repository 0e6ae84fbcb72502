/*
 * Ranks a distance among the gauged ones by binary search, which needs the ascending order that
 * nearest_distance_reference_of establishes.
 */
#include "prenos_parametru/far_targets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The search stops at the first value not below the distance, so equal distances do not count as
// smaller.
std::size_t smaller_count(const nearest_distance_reference& reference, double distance) {
    return static_cast<std::size_t>(std::lower_bound(reference.sorted.begin(), reference.sorted.end(), distance) -
                                    reference.sorted.begin());
}

}  // namespace

nearest_distance_reference nearest_distance_reference_of(std::vector<double> distances) {
    std::sort(distances.begin(), distances.end());
    return {std::move(distances)};
}

double distance_percentile(const nearest_distance_reference& reference, double distance) {
    if (!std::isfinite(distance) || reference.sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
    return 100.0 * static_cast<double>(smaller_count(reference, distance)) /
           static_cast<double>(reference.sorted.size());
}

bool is_far_target(const nearest_distance_reference& reference, double distance) {
    if (!std::isfinite(distance) || reference.sorted.empty()) return false;
    // Of 40 gauged distances, 38 smaller ones give 760 >= 760 and the target is far; 37 give 740
    // and it is not.
    return 20 * smaller_count(reference, distance) >= 19 * reference.sorted.size();
}
