// The spread of a parameter's calibrated values and the deviation in percent
// of it (docs/verdict.md, --odchylka rozpeti), and the percentile rule they use.

#include "scoring/parameter_spread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scoring/percentile.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST(ParameterSpread, PercentilesOfSortedValues) {
    const std::vector<double> five = {2, 4, 6, 8, 10};
    // Ranks 0.2 and 3.8 of five values; the median at rank 2.
    EXPECT_DOUBLE_EQ(sorted_percentile(five, 5), 2.4);
    EXPECT_DOUBLE_EQ(sorted_percentile(five, 95), 9.6);
    EXPECT_EQ(sorted_percentile(five, 50), 6);
    EXPECT_EQ(sorted_percentile(std::vector<double>{1, 2, 3, 4}, 50), 2.5);
    EXPECT_EQ(sorted_percentile(std::vector<double>{1, inf, inf}, 95), inf);
    EXPECT_EQ(sorted_percentile(std::vector<double>{1, 3, inf}, 5), 1.2);
    EXPECT_TRUE(std::isnan(sorted_percentile(std::vector<double>{}, 50)));
}

TEST(ParameterSpread, OverTheFiniteValuesOfEligibleCatchments) {
    catchment_table table(7, 3);
    // ID, p1, p2; catchment 6 may not give parameters (its -100 does not count).
    table.cells = {1, 8,  nan,  //
                   2, 2,  nan,
                   3, 10, nan,
                   4, 4,  inf,
                   5, 6,  nan,
                   6, -100, 1,
                   7, nan, nan};
    const std::vector<char> eligible = {1, 1, 1, 1, 1, 0, 1};
    const std::vector<parameter_spread> spreads = parameter_spreads(table, eligible);
    ASSERT_EQ(spreads.size(), 2u);
    // p1: 2 4 6 8 10: P5 2.4, P95 9.6.
    EXPECT_EQ(spreads[0].finite_count, 5);
    EXPECT_EQ(spreads[0].minimum, 2);
    EXPECT_EQ(spreads[0].maximum, 10);
    EXPECT_EQ(spreads[0].smallest_magnitude, 2);
    EXPECT_DOUBLE_EQ(spreads[0].spread, 7.2);
    // p2: no finite value of an eligible catchment.
    EXPECT_EQ(spreads[1].finite_count, 0);
    EXPECT_TRUE(std::isnan(spreads[1].spread));
    EXPECT_FALSE(spreads[1].changes_sign());
    EXPECT_FALSE(spreads[1].comes_near_zero());

    // Every row without flags: the -100 counts.
    EXPECT_EQ(parameter_spreads(table, {})[0].minimum, -100);
}

TEST(ParameterSpread, WarnsOfSignChangesAndValuesNearZero) {
    const struct {
        std::vector<double> values;
        bool changes_sign;
        bool near_zero;
    } cases[] = {
        {{-10, -1, 2, 3, 10}, true, false},
        {{0.05, 4, 6, 8, 10}, false, true},  // 0.05 < 1 % of the spread 9.6 - 0.84
        {{0.1, 4, 6, 8, 10}, false, false},  // 0.1 is not: the spread is 9.6 - 0.88
        {{0, 1, 2, 3, 4}, false, true},
        {{-4, -3, -2, -1, -0.001}, false, true},
        {{5, 5, 5, 5, 5}, false, false},      // spread 0
    };
    for (const auto& c : cases) {
        catchment_table table(5, 2);
        table.cells.clear();
        for (std::size_t r = 0; r < c.values.size(); ++r) table.cells.insert(table.cells.end(), {double(r), c.values[r]});
        const parameter_spread spread = parameter_spreads(table, {})[0];
        EXPECT_EQ(spread.changes_sign(), c.changes_sign) << c.values[0];
        EXPECT_EQ(spread.comes_near_zero(), c.near_zero) << c.values[0];
    }
}

TEST(ParameterSpread, ScaledDeviation) {
    // |t - c| / spread * 100 from d = |t / c * 100 - 100|: t = 3, c = -2,
    // d = 250, spread 4: 250 * 2 / 4 = 125 = |3 + 2| / 4 * 100.
    EXPECT_EQ(scaled_deviation(250, -2, 4), 125);
    EXPECT_EQ(scaled_deviation(inf, 0, 4), inf);
    EXPECT_TRUE(std::isnan(scaled_deviation(nan, 2, 4)));
}

}  // namespace
