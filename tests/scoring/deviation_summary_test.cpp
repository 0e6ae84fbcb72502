// Median, mean and percentiles of the deviations, worked out by hand with
// linear interpolation between the closest ranks: of n sorted values the p-th
// percentile lies at rank h = (n - 1) p / 100.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "scoring/deviation_summary.h"

namespace {

struct summary_case {
    const char* name;
    std::vector<double> values;
    double mean, p10, q1, median, q3, p90;
};

void PrintTo(const summary_case& c, std::ostream* out) { *out << c.name; }

// 1 2 3 4 5: h(10) = 0.4, h(25) = 1, h(50) = 2, h(75) = 3, h(90) = 3.6.
// 10 20 30 40: h(10) = 0.3, h(25) = 0.75, h(50) = 1.5, h(75) = 2.25, h(90) = 2.7.
// 1 5 5 5 5 5 5: h(10) = 0.6 between 1 and 5; every other rank falls on a 5.
// 0 0 100: h(10) = 0.2, h(25) = 0.5 still between the two zeros, h(75) = 1.5, h(90) = 1.8.
const summary_case summary_cases[] = {
    {"OddCount", {4, 1, 3, 2, 5}, 3.0, 1.4, 2.0, 3.0, 4.0, 4.6},
    {"EvenCount", {40, 10, 30, 20}, 25.0, 13.0, 17.5, 25.0, 32.5, 37.0},
    {"OneValue", {7.25}, 7.25, 7.25, 7.25, 7.25, 7.25, 7.25},
    {"RepeatedValues", {5, 5, 1, 5, 5, 5, 5}, 31.0 / 7.0, 3.4, 5.0, 5.0, 5.0, 5.0},
    {"ZerosAndOutlier", {0, 100, 0}, 100.0 / 3.0, 0.0, 0.0, 0.0, 50.0, 80.0},
};

class EvaluationSummary : public testing::TestWithParam<summary_case> {};

TEST_P(EvaluationSummary, HandWorkedStatistics) {
    const summary_case& c = GetParam();
    std::vector<double> values = c.values;
    const deviation_summary s = summarise_deviations(values, 2);
    EXPECT_EQ(s.finite_count, static_cast<int>(c.values.size()));
    EXPECT_EQ(s.non_finite_count, 2);
    EXPECT_DOUBLE_EQ(s.mean, c.mean);
    EXPECT_DOUBLE_EQ(s.p10, c.p10);
    EXPECT_DOUBLE_EQ(s.q1, c.q1);
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.q3, c.q3);
    EXPECT_DOUBLE_EQ(s.p90, c.p90);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationSummary, testing::ValuesIn(summary_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(EvaluationSummaryEmpty, NoFiniteValueGivesNanStatistics) {
    std::vector<double> none;
    const deviation_summary s = summarise_deviations(none, 3);
    EXPECT_EQ(s.finite_count, 0);
    EXPECT_EQ(s.non_finite_count, 3);
    for (const double value : {s.mean, s.p10, s.q1, s.median, s.q3, s.p90}) EXPECT_TRUE(std::isnan(value));
}

// The percentiles come from a selection on the unsorted values, not from a
// sort; on larger sets, with and without many repeated values, they must
// still be those of the sorted order.
TEST(EvaluationSummaryLarge, SelectionAgreesWithTheSortedOrder) {
    std::mt19937 random(12345);
    for (const int distinct : {3, 50, 1000000}) {
        for (const int n : {33, 100, 5797}) {
            std::vector<double> values(static_cast<std::size_t>(n));
            for (double& value : values) value = static_cast<double>(random() % distinct) * 0.25;
            std::vector<double> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            const auto percentile = [&](int percent) {
                const double h = (n - 1) * percent / 100.0;
                const std::size_t low = static_cast<std::size_t>(std::floor(h));
                if (low + 1 >= sorted.size()) return sorted[low];
                return sorted[low] + (h - std::floor(h)) * (sorted[low + 1] - sorted[low]);
            };
            const deviation_summary s = summarise_deviations(values, 0);
            SCOPED_TRACE(testing::Message() << "n " << n << ", distinct " << distinct);
            EXPECT_NEAR(s.p10, percentile(10), 1e-9);
            EXPECT_NEAR(s.q1, percentile(25), 1e-9);
            EXPECT_NEAR(s.median, percentile(50), 1e-9);
            EXPECT_NEAR(s.q3, percentile(75), 1e-9);
            EXPECT_NEAR(s.p90, percentile(90), 1e-9);
        }
    }
}

}  // namespace
