#include "prenos_parametru/prediction_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The ranks floor((n + 1)(1 - P) / 2) and ceil((n + 1)(1 + P) / 2), worked
// by hand; a rank of 0 or n + 1 is no bound. n = 20 at 0.9 is the case the
// clamped ceil ranks 2 and 20 got wrong (probability 18 / 21 = 0.857): 1 and
// 20 give 19 / 21 = 0.905.
TEST(PrenosIntervalQuantile, FiniteSampleRanksThatHoldAtLeastP) {
    const struct {
        std::size_t n;
        double level;
        long long lower;
        long long upper;
    } cases[] = {
        {20, 0.9, 1, 20},  {19, 0.9, 1, 19}, {18, 0.9, 0, 19}, {39, 0.9, 2, 38},
        {9, 0.5, 2, 8},    {3, 0.5, 1, 3},   {0, 0.9, 0, 1},   {1000, 0.95, 25, 976},
    };
    for (const auto& c : cases) {
        const conformal_ranks ranks = conformal_ranks_of(c.n, side_share_of(c.level, 0.0));
        EXPECT_EQ(ranks.lower, c.lower) << c.n << " " << c.level;
        EXPECT_EQ(ranks.upper, c.upper) << c.n << " " << c.level;
    }
    // For every n the ranks leave at most (1 - P) / 2 on each side: the
    // interval holds a value like the n others with probability
    // (upper - lower) / (n + 1) >= P.
    for (const double level : {0.5, 0.8, 0.9, 0.95, 0.99})
        for (std::size_t n = 1; n <= 400; ++n) {
            const conformal_ranks ranks = conformal_ranks_of(n, side_share_of(level, 0.0));
            const auto count = static_cast<double>(n + 1);
            EXPECT_GE(ranks.lower, 0);
            EXPECT_LE(ranks.upper, static_cast<long long>(n) + 1);
            EXPECT_LE(static_cast<double>(ranks.lower) / count, (1 - level) / 2 + 1e-9) << n << " " << level;
            EXPECT_LE((count - static_cast<double>(ranks.upper)) / count, (1 - level) / 2 + 1e-9) << n << " " << level;
        }
}

TEST(PrenosIntervalQuantile, ASideWhoseRankFallsOutsideTheErrorsHasNoBound) {
    std::vector<double> nineteen;
    for (int k = 1; k <= 19; ++k) nineteen.push_back(k);
    double low = 0.0;
    double high = 0.0;
    conformal_quantiles(nineteen, side_share_of(0.9, 0.0), low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 19);
    const std::vector<double> eighteen(nineteen.begin(), nineteen.begin() + 18);
    conformal_quantiles(eighteen, side_share_of(0.9, 0.0), low, high);
    EXPECT_EQ(low, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(high, std::numeric_limits<double>::infinity());
    // Unbounded sides: 0 and inf around a value on the logarithmic scale.
    double lower = 0.0;
    double upper = 0.0;
    interval_bounds(fit_interval(error_scale::logarithmic, eighteen, 0.9), 5.0, lower, upper);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, std::numeric_limits<double>::infinity());
}

// The cut to the range of m calibrated values misses 1/(m + 1) on each side,
// which the errors' ranks leave to it: each side holds at most (1 - P) / 2 in
// all, the rank's lower / (n + 1) and the range's 1/(m + 1). Worked by hand at
// P = 0.9 (0.05 a side):
// - m = 99, n = 99: 0.05 - 0.01 = 0.04, ranks floor(100 x 0.04) = 4 and
//   ceil(100 x 0.96) = 96 (without the range's share 5 and 95);
// - m = 19: 1/20 = 0.05 leaves the errors nothing: ranks 0 and n + 1, the
//   interval is the range itself, which holds 18/20 = 0.9;
// - m = 18: 1/19 > 0.05: no cut to that range holds 0.9; the interval is not
//   cut and takes the ranks of 0.05 alone (n = 39: 2 and 38).
TEST(PrenosIntervalQuantile, TheCutToTheCalibratedRangeTakesItsShare) {
    EXPECT_EQ(conformal_ranks_of(99, side_share_of(0.9, 1.0 / 100)).lower, 4);
    EXPECT_EQ(conformal_ranks_of(99, side_share_of(0.9, 1.0 / 100)).upper, 96);
    EXPECT_EQ(conformal_ranks_of(99, side_share_of(0.9, 0.0)).lower, 5);
    EXPECT_EQ(side_share_of(0.9, 1.0 / 20), 0.0);
    EXPECT_EQ(conformal_ranks_of(40, side_share_of(0.9, 1.0 / 20)).upper, 41);
    EXPECT_TRUE(std::isnan(side_share_of(0.9, 1.0 / 19)));

    std::vector<double> errors;
    for (int k = 1; k <= 39; ++k) errors.push_back(k);
    const parameter_interval within = fit_interval(error_scale::additive, errors, 0.9, 1.0 / 20);
    EXPECT_TRUE(within.cut);
    EXPECT_EQ(within.low, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(within.high, std::numeric_limits<double>::infinity());
    const parameter_interval uncut = fit_interval(error_scale::additive, errors, 0.9, 1.0 / 19);
    EXPECT_FALSE(uncut.cut);
    EXPECT_EQ(uncut.low, 2);
    EXPECT_EQ(uncut.high, 38);
    // For every m and n the two shares of a cut interval leave at most (1 - P) / 2 on each side.
    for (const double level : {0.5, 0.8, 0.9, 0.95})
        for (int m = 1; m <= 200; ++m)
            for (std::size_t n = 1; n <= 200; n += 7) {
                const double miss = 1.0 / (m + 1.0);
                const double share = side_share_of(level, miss);
                if (std::isnan(share)) {
                    EXPECT_GT(miss, (1 - level) / 2);
                    continue;
                }
                const conformal_ranks ranks = conformal_ranks_of(n, share);
                const auto count = static_cast<double>(n + 1);
                EXPECT_LE(static_cast<double>(ranks.lower) / count + miss, (1 - level) / 2 + 1e-9) << m << ' ' << n;
                EXPECT_LE((count - static_cast<double>(ranks.upper)) / count + miss, (1 - level) / 2 + 1e-9);
            }
}

TEST(PrenosIntervalBounds, MultiplyOnTheLogarithmicScaleAndAddOnTheAdditive) {
    // Errors in any order, non-finite ones already left out by the caller; at
    // P = 0.2 two or three errors give the ranks 1 and n.
    const parameter_interval logarithmic = fit_interval(error_scale::logarithmic, {std::log(2.0), std::log(0.5)}, 0.2);
    EXPECT_EQ(logarithmic.error_count, 2);
    double lower = 0.0;
    double upper = 0.0;
    interval_bounds(logarithmic, 10.0, lower, upper);
    EXPECT_DOUBLE_EQ(lower, 5.0);
    EXPECT_DOUBLE_EQ(upper, 20.0);

    const parameter_interval additive = fit_interval(error_scale::additive, {3.0, -1.5, 0.5}, 0.2);
    interval_bounds(additive, -2.0, lower, upper);
    EXPECT_EQ(lower, -3.5);
    EXPECT_EQ(upper, 1.0);

    // A catchment without parameters, and a parameter without errors.
    interval_bounds(additive, std::numeric_limits<double>::quiet_NaN(), lower, upper);
    EXPECT_TRUE(std::isnan(lower) && std::isnan(upper));
    interval_bounds(fit_interval(error_scale::logarithmic, {}, 0.9), 1.0, lower, upper);
    EXPECT_TRUE(std::isnan(lower) && std::isnan(upper));

    // The logarithm of a value at or below 0 gives no finite error.
    EXPECT_FALSE(std::isfinite(transfer_error(error_scale::logarithmic, 0.0, 1.0)));
    EXPECT_FALSE(std::isfinite(transfer_error(error_scale::logarithmic, -1.0, 1.0)));
    EXPECT_EQ(transfer_error(error_scale::additive, -1.0, 1.5), -2.5);
}

}  // namespace
