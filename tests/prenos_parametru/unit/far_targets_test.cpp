#include "prenos_parametru/far_targets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::vector<double> one_to(int m) {
    std::vector<double> values;
    for (int k = m; k >= 1; --k) values.push_back(k);  // any order
    return values;
}

// The percentile counts the gauged distances strictly smaller; the flag sits
// beyond the distance of rank ceil(0.95 m): 19 of 20 (rank 19), 19 of 19
// (rank ceil(18.05) = 19).
TEST(PrenosFarTargets, PercentileAndFlagAtTheNinetyFifthPercentile) {
    const nearest_distance_reference twenty = nearest_distance_reference_of(one_to(20));
    const nearest_distance_reference nineteen = nearest_distance_reference_of(one_to(19));
    const struct {
        const nearest_distance_reference& reference;
        double distance;
        double percentile;
        bool far;
    } cases[] = {
        {twenty, 0.5, 0.0, false},   {twenty, 2.0, 5.0, false},  {twenty, 19.0, 90.0, false},
        {twenty, 19.5, 95.0, true},  {twenty, 25.0, 100.0, true}, {nineteen, 18.5, 100.0 * 18 / 19, false},
        {nineteen, 19.0, 100.0 * 18 / 19, false}, {nineteen, 19.5, 100.0, true},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(distance_percentile(c.reference, c.distance), c.percentile) << c.distance;
        EXPECT_EQ(is_far_target(c.reference, c.distance), c.far) << c.distance;
    }
    // No candidate at all (a NaN descriptor), or no gauged distances: no figure, no flag.
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(distance_percentile(twenty, infinity)));
    EXPECT_FALSE(is_far_target(twenty, infinity));
    EXPECT_TRUE(std::isnan(distance_percentile(nearest_distance_reference_of({}), 1.0)));
    EXPECT_FALSE(is_far_target(nearest_distance_reference_of({}), 1.0));
}

}  // namespace
