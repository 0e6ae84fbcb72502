#include "donors/distance.h"
#include "report/console_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

run_settings metric_settings(int metric, double p = 2.0, int root_mode = 1) {
    run_settings settings;
    settings.metric = static_cast<metric_code>(metric);
    settings.minkowski_p = p;
    settings.root_mode = static_cast<root_mode_code>(root_mode);
    return settings;
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Target (1, 2) and gauged (2, 4), the ID in column 0 taking no part.
TEST(Distance, EachMetricOnTheWorkedExample) {
    const double target[] = {7.0, 1.0, 2.0};
    const double gauged[] = {8.0, 2.0, 4.0};
    const struct {
        const char* metric;
        run_settings settings;
        double distance;
    } cases[] = {
        {"Minkowski p 2, root", metric_settings(1, 2.0, 1), std::pow(5.0, 0.5)},
        {"Minkowski p 2, no root", metric_settings(1, 2.0, 2), 5.0},
        {"Minkowski p 3, root", metric_settings(1, 3.0, 1), std::pow(9.0, 1.0 / 3.0)},
        {"Minkowski p 3, no root", metric_settings(1, 3.0, 2), 9.0},
        // 1 - 10 / (sqrt 5 x sqrt 20): the product of the roots rounds to
        // 10.000000000000002, so the distance is 2^-52, not 0.
        {"cosine", metric_settings(2), 2.220446049250313e-16},
        {"Chebyshev", metric_settings(3), 2.0},
        {"Canberra", metric_settings(4), 1.0 / 3.0 + 2.0 / 6.0},
        {"Bray-Curtis", metric_settings(5), 3.0 / 9.0},
    };
    for (const auto& c : cases) EXPECT_EQ(catchment_distance(target, gauged, 2, c.settings), c.distance) << c.metric;
}

// The cosine distance is the true one: a catchment's copy lies at 0.0 (the
// formula's rounding residue below 0.0 is cut), a multiple of it at about
// 0.0, and a zero vector has no direction.
TEST(Distance, CosineOfACopyIsZeroNeverNegativeAndNaNForAZeroVector) {
    // For this row 1 - s / (sqrt(s) sqrt(s)) comes out as -2^-52.
    const double row[] = {1.0, -3.656357558875988, 3.4743373693723267, 2.6377461897661405};
    const double twice[] = {2.0, 2 * row[1], 2 * row[2], 2 * row[3]};
    const double zero[] = {3.0, 0.0, 0.0, 0.0};
    const run_settings cosine = metric_settings(2);

    const double own = catchment_distance(row, row, 3, cosine);
    EXPECT_EQ(own, 0.0);
    EXPECT_FALSE(std::signbit(own));
    const double scaled = catchment_distance(row, twice, 3, cosine);
    EXPECT_GE(scaled, 0.0);
    EXPECT_LT(scaled, 1e-15);
    EXPECT_TRUE(std::isnan(catchment_distance(row, zero, 3, cosine)));
    EXPECT_TRUE(std::isnan(catchment_distance(zero, row, 3, cosine)));
}

// Two catchments that share the value 0.0 agree in it: the Canberra term adds
// 0.0 instead of 0/0.
TEST(Distance, CanberraTermOfTwoZerosAddsNothing) {
    const double target[] = {1.0, 0.0, 1.0, 0.0};
    const double gauged[] = {2.0, 0.0, 3.0, 0.0};
    EXPECT_EQ(catchment_distance(target, gauged, 3, metric_settings(4)), 0.5);
    EXPECT_EQ(catchment_distance(target, target, 3, metric_settings(4)), 0.0);
}

// The search for the smallest distance starts from +infinity: distances above
// 10^7 (squared Minkowski distances of raw descriptors) are found, and with no
// gauged catchment the minimum is inf.
TEST(CandidateSearch, MinimumStartsFromInfinity) {
    const std::vector<double> large = {4.0e7, 2.5e7, 2.5e7, nan};
    const double minimum = minimum_distance(large);
    EXPECT_EQ(minimum, 2.5e7);
    EXPECT_EQ(select_candidates(large, 1.0, minimum), (std::vector<int>{1, 2}));
    EXPECT_EQ(candidate_search_report(minimum, 2),
              "minimalni vzdalenost: 25000000.000000\npocet minimalnich vzdalenoti: 2\n");

    const std::vector<double> without_minimum[] = {{}, {nan, nan}};
    for (const std::vector<double>& list : without_minimum) {
        const double none = minimum_distance(list);
        EXPECT_EQ(none, inf);
        EXPECT_TRUE(select_candidates(list, 1.5, none).empty());
        EXPECT_EQ(candidate_search_report(none, 0), "minimalni vzdalenost: inf\npocet minimalnich vzdalenoti: 0\n");
    }
}

// Candidates: every gauged catchment within x_multiple times the minimum, the
// limit itself included, ties together, a NaN distance never; with a minimum
// of 0 only the catchments at 0.
TEST(CandidateSearch, CandidatesLieWithinTheFactorOfTheMinimum) {
    const std::vector<double> list = {3.0, 1.0, nan, 1.0, 1.5};
    ASSERT_EQ(minimum_distance(list), 1.0);
    const struct {
        double x_multiple;
        std::vector<int> candidates;
    } cases[] = {
        {1.5, {1, 3, 4}}, {1.0, {1, 3}}, {0.9, {}}, {3.0, {0, 1, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(select_candidates(list, c.x_multiple, 1.0), c.candidates) << c.x_multiple;

    const std::vector<double> with_zero = {1e-300, 0.0, 0.0};
    ASSERT_EQ(minimum_distance(with_zero), 0.0);
    EXPECT_EQ(select_candidates(with_zero, 1e6, 0.0), (std::vector<int>{1, 2}));
}

}  // namespace
