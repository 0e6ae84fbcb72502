// The score of a combination, worked out by hand from the rule of docs/vyhodnoceni_kombinaci.md
// ("What it computes"): per parameter the median over the targets, a target
// without donors counting as +inf and a non-finite deviation of a target with
// donors left out; the score is the mean of the medians.

#include "scoring/combination_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

struct target {
    bool has_donors;
    std::vector<double> deviations;
};

combination_summary summary_of(const std::vector<target>& targets, int parameters = 1) {
    target_outcomes outcomes;
    outcomes.clear(parameters);
    for (const target& t : targets) {
        outcomes.has_donors.push_back(t.has_donors ? 1 : 0);
        outcomes.deviations.insert(outcomes.deviations.end(), t.deviations.begin(), t.deviations.end());
    }
    std::vector<double> values;
    combination_summary summary;
    summarise_combination(outcomes, values, summary);
    return summary;
}

struct score_case {
    const char* name;
    std::vector<target> targets;
    double score;
    double share;
    int non_finite;  // of the parameter
};

void PrintTo(const score_case& c, std::ostream* out) { *out << c.name; }

const score_case score_cases[] = {
    {"EveryTargetServed", {{true, {10}}, {true, {30}}, {true, {20}}}, 20, 1.0, 0},
    // 10 20 30 inf: the midpoint of 20 and 30.
    {"OneFailureOfFour", {{true, {10}}, {true, {20}}, {false, {nan}}, {true, {30}}}, 25, 0.75, 1},
    // 10 20 inf inf: 20 + (inf - 20) / 2.
    {"HalfFailed", {{true, {10}}, {false, {nan}}, {true, {20}}, {false, {nan}}}, inf, 0.5, 2},
    {"MostFailed", {{false, {nan}}, {true, {5}}, {false, {nan}}}, inf, 1.0 / 3.0, 2},
    // inf inf: inf, not the NaN of inf - inf.
    {"AllFailed", {{false, {nan}}, {false, {nan}}}, inf, 0.0, 2},
    // A calibrated value of 0: the deviation inf (or nan) of a served target
    // is left out: 10 30, median 20.
    {"InfiniteDeviationOfAServedTargetLeftOut", {{true, {10}}, {true, {inf}}, {true, {30}}}, 20, 1.0, 1},
    {"NaNDeviationOfAServedTargetLeftOut", {{true, {nan}}, {true, {40}}}, 40, 1.0, 1},
    {"NoValueLeft", {{true, {inf}}, {true, {nan}}}, nan, 1.0, 2},
    {"NoTarget", {}, nan, nan, 0},
};

class CombinationScore : public testing::TestWithParam<score_case> {};

TEST_P(CombinationScore, MedianCountsFailuresAsInfinite) {
    const score_case& c = GetParam();
    const combination_summary summary = summary_of(c.targets);
    EXPECT_EQ(summary.targets, static_cast<int>(c.targets.size()));
    if (std::isnan(c.score)) {
        EXPECT_TRUE(std::isnan(summary.score)) << summary.score;
    } else {
        EXPECT_EQ(summary.score, c.score);
    }
    if (std::isnan(c.share)) {
        EXPECT_TRUE(std::isnan(summary.share_with_donors));
    } else {
        EXPECT_DOUBLE_EQ(summary.share_with_donors, c.share);
    }
    ASSERT_EQ(summary.parameters.size(), 1u);
    EXPECT_EQ(summary.parameters[0].non_finite_count, c.non_finite);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombinationScore, testing::ValuesIn(score_cases),
                         [](const testing::TestParamInfo<score_case>& param_info) { return param_info.param.name; });

// A combination that serves a few targets well no longer beats one that
// serves them all moderately: 3 of 7 targets at 1 % and 4 without donors
// score inf, 7 targets at 50 % score 50.
TEST(CombinationScore, ServingFewTargetsWellNoLongerWins) {
    std::vector<target> few;
    for (int t = 0; t < 3; ++t) few.push_back({true, {1}});
    for (int t = 0; t < 4; ++t) few.push_back({false, {nan}});
    const std::vector<target> all(7, target{true, {50}});
    EXPECT_EQ(summary_of(few).score, inf);
    EXPECT_EQ(summary_of(all).score, 50);
    // The finite statistics still describe the served targets.
    EXPECT_EQ(summary_of(few).parameters[0].median, 1);
}

// Two parameters: the mean of their medians, an infinite median making the
// score infinite.
TEST(CombinationScore, ScoreIsTheMeanOfTheParameterMedians) {
    const combination_summary both = summary_of({{true, {10, 100}}, {true, {20, 300}}, {true, {30, 200}}}, 2);
    EXPECT_EQ(both.parameters[0].score_median, 20);
    EXPECT_EQ(both.parameters[1].score_median, 200);
    EXPECT_EQ(both.score, 110);
    // Parameter 2 of the second target is infinite with donors (left out):
    // 100 200, median 150; parameter 1 10 20 30, median 20.
    const combination_summary left_out = summary_of({{true, {10, 100}}, {true, {20, inf}}, {true, {30, 200}}}, 2);
    EXPECT_EQ(left_out.score, 85);
}

}  // namespace
