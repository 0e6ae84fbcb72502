// The combination rules of a target's donors, each case worked by hand from
// the rules as weighted_mean/combination_rules.h states them: weights 1/d.

#include "weighted_mean/combination_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/catchment_table_file.h"
#include "weighted_mean/weighted_parameters.h"

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Donors with one parameter each: their values and distances.
struct one_parameter_case {
    const char* name;
    std::vector<double> values;
    std::vector<double> distances;
    double median;
};

std::vector<double> combined(combination_rule rule, const parameter_traits& traits, int c,
                             const std::vector<std::vector<double>>& rows, std::vector<screening_record>& donors) {
    std::vector<const double*> parameters;
    for (const std::vector<double>& row : rows) parameters.push_back(row.data());
    combination_scratch scratch;
    std::vector<double> result;
    combine_parameters(rule, traits, c, parameters.data(), donors, scratch, result);
    return result;
}

TEST(CombinationRules, WeightedMedianWithTiesAndEvenCounts) {
    const one_parameter_case cases[] = {
        // Equal weights: the ordinary median, the middle of an odd count ...
        {"odd count, equal weights", {3, 1, 2}, {1, 1, 1}, 2},
        // ... and the midpoint of the two middle values of an even one: L = U = 2w.
        {"even count, equal weights", {4, 1, 3, 2}, {2, 2, 2, 2}, 2.5},
        // Weights 1, 1, 4 by value: L 1 < U 5, L 2 < U 4, L 6 >= U 0.
        {"one heavy donor", {10, 20, 30}, {1, 1, 0.25}, 30},
        // Weights 1, 1, 2: at 20 L = 2 = U exactly, so the midpoint of 20 and 30.
        {"lower and upper weights equal", {10, 20, 30}, {1, 1, 0.5}, 25},
        // Weights 2, 1, 1 by value 10, 20, 30: L 2 = U 2 at 10, the midpoint of 10 and 20.
        {"the tie at the lowest value", {20, 10, 30}, {1, 0.5, 1}, 15},
        // Equal values share their weight: 5 (L 2 >= U 1).
        {"equal values", {5, 7, 5}, {1, 1, 1}, 5},
        // A donor at distance 0 weighs 1e12.
        {"a donor at distance 0", {1, 2, 9}, {1, 1, 0}, 9},
        {"one donor", {4}, {3}, 4},
        {"a NaN value", {1, nan_value, 3}, {1, 1, 1}, nan_value},
    };
    for (const one_parameter_case& c : cases) {
        std::vector<std::vector<double>> rows;
        std::vector<screening_record> donors;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            rows.push_back({static_cast<double>(i + 1), c.values[i]});
            donors.push_back({static_cast<double>(i + 1), c.distances[i], 0.0});
        }
        const std::vector<double> median = combined(combination_rule::median, {}, 1, rows, donors);
        ASSERT_EQ(median.size(), 1u) << c.name;
        if (std::isnan(c.median))
            EXPECT_TRUE(std::isnan(median[0])) << c.name;
        else
            EXPECT_EQ(median[0], c.median) << c.name;
    }
}

TEST(CombinationRules, EveryRuleWithoutDonorsGivesNaN) {
    const parameter_traits traits = parameter_traits_of({1, 1}, {1.0, 1.0});
    for (const combination_rule rule :
         {combination_rule::mean, combination_rule::median, combination_rule::log_mean, combination_rule::medoid}) {
        std::vector<screening_record> none;
        const std::vector<double> result = combined(rule, traits, 2, {}, none);
        ASSERT_EQ(result.size(), 2u);
        EXPECT_TRUE(std::isnan(result[0]) && std::isnan(result[1]));
    }
}

TEST(CombinationRules, LogMeanOnlyOfParametersPositiveEverywhere) {
    // p1 is positive over the donors' table, p2 is not (a 0 somewhere): p1
    // exp((1 ln 1 + 3 ln 10000) / 4) = 10^3, p2 the mean (1 * 2 + 3 * 6) / 4 = 5.
    const parameter_traits traits = parameter_traits_of({1, 0}, {1.0, 1.0});
    std::vector<screening_record> donors{{1, 1.0, 0}, {2, 1.0 / 3.0, 0}};
    const std::vector<double> result =
        combined(combination_rule::log_mean, traits, 2, {{1, 1, 2}, {2, 10000, 6}}, donors);
    EXPECT_NEAR(result[0], 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(result[1], 5.0);
    // The mean itself for comparison: (1 + 3 * 10000) / 4.
    EXPECT_DOUBLE_EQ(combined(combination_rule::mean, traits, 2, {{1, 1, 2}, {2, 10000, 6}}, donors)[0], 7500.25);
}

TEST(CombinationRules, MedoidIsTheWholeSetNearestToTheOthers) {
    // Three donors in two parameters, p2's spread 10 (so its differences
    // count a tenth): A (0, 0), B (1, 0), C (5, 50). D_AB 1, D_AC 5 + 5 = 10,
    // D_BC 4 + 5 = 9.
    const parameter_traits traits = parameter_traits_of({1, 1}, {1.0, 10.0});
    const std::vector<std::vector<double>> rows{{1, 0, 0}, {2, 1, 0}, {3, 5, 50}};
    // Equal weights: A 11, B 10, C 19: B.
    std::vector<screening_record> equal{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(combined(combination_rule::medoid, traits, 2, rows, equal), (std::vector<double>{1, 0}));
    // A at 0.1 weighs 10: A 0 + 1 + 10 = 11, B 10 + 0 + 9 = 19, C 100 + 9 = 109: A.
    std::vector<screening_record> near_a{{1, 0.1, 0}, {2, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(combined(combination_rule::medoid, traits, 2, rows, near_a), (std::vector<double>{0, 0}));
    // A parameter without a spread takes no part: with p1's spread 0 every
    // D is p2's alone (D_AB 0, D_AC 5, D_BC 5); weights 0.5, 1, 0.5 give A
    // 2.5 = B, C 7.5, and the tie goes to the nearer, B.
    const parameter_traits no_first = parameter_traits_of({1, 1}, {0.0, 10.0});
    std::vector<screening_record> b_nearer{{1, 2, 0}, {2, 1, 0}, {3, 2, 0}};
    const std::vector<double> tie = combined(combination_rule::medoid, no_first, 2, rows, b_nearer);
    EXPECT_EQ(tie, (std::vector<double>{1, 0}));
    // Of equal sums (A 5 = B, C 10) at equal distances the earlier: A.
    std::vector<screening_record> same_distance{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(combined(combination_rule::medoid, no_first, 2, rows, same_distance), (std::vector<double>{0, 0}));
}

TEST(CombinationRules, MeanIsTheWeightedMeanToTheBit) {
    std::vector<screening_record> donors{{1, 0.3, 0}, {2, 0.7, 0}, {3, 0.0, 0}};
    std::vector<screening_record> same = donors;
    const std::vector<std::vector<double>> rows{{1, 0.1, 7}, {2, 0.2, 8}, {3, 0.3, 9}};
    std::vector<const double*> parameters{rows[0].data(), rows[1].data(), rows[2].data()};
    std::vector<double> mean;
    weighted_mean(2, parameters.data(), same, mean);
    EXPECT_EQ(combined(combination_rule::mean, {}, 2, rows, donors), mean);
    EXPECT_EQ(donors[2].distance, 1e-12);
}

TEST(CombinationRules, TraitsOverTheCatchmentsThatMayBeDonors) {
    // p1 positive but for an ineligible row's 0; p2 has a NaN; p3 a negative.
    const catchment_table table = parse_catchment_table(
        "1 1 1 -1\n2 2 nan 1\n3 0 3 1\n4 4 4 1\n5 5 5 1\n", "parametry_modelu.txt");
    const std::vector<char> eligible{1, 1, 0, 1, 1};
    const parameter_traits traits = make_parameter_traits(table, eligible);
    EXPECT_EQ(traits.positive, (std::vector<char>{1, 0, 0}));
    // p1's eligible values 1, 2, 4, 5: P5 at rank 0.15 is 1.15, P95 at rank
    // 2.85 is 4.85, the spread 3.7.
    EXPECT_DOUBLE_EQ(traits.spreads[0], 3.7);
}

}  // namespace
