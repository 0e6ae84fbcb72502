#include "donors/donor_cap.h"

#include <algorithm>

void keep_nearest(std::vector<int>& positions, const std::vector<screening_record>& candidates, int max_donors) {
    if (max_donors <= 0 || positions.size() <= static_cast<std::size_t>(max_donors)) return;
    // Candidates have finite or infinite distances, never NaN (a NaN
    // distance is never within the candidate limit), so distance, then
    // position, orders them strictly.
    const auto nearer = [&](int a, int b) {
        const double da = candidates[static_cast<std::size_t>(a)].distance;
        const double db = candidates[static_cast<std::size_t>(b)].distance;
        return da < db || (da == db && a < b);
    };
    const auto kept_end = positions.begin() + max_donors;
    std::nth_element(positions.begin(), kept_end, positions.end(), nearer);
    positions.erase(kept_end, positions.end());
    std::sort(positions.begin(), positions.end());
}
