// What a search keeps of the combinations it evaluates: the best M in rank
// order, the histogram of the scores and the descriptors' weight, and the
// progress line (docs/hledani_deskriptoru.md: "Searches of any
// size").

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "hledani_deskriptoru/best_combinations.h"
#include "hledani_deskriptoru/descriptor_summary.h"
#include "hledani_deskriptoru/score_histogram.h"
#include "hledani_deskriptoru/search_progress.h"
#include "ranking/ranking.h"

namespace {

combination_result result_of(int number, std::vector<int> columns, double score, int without_donors = 0) {
    combination_result result;
    result.number = number;
    result.columns = std::move(columns);
    result.score = score;
    result.without_donors = without_donors;
    return result;
}

// Offered in any order, the keeper holds the first M of the rank order, ties
// (equal scores, equal counts without donors; infinities; NaN) included.
TEST(BestCombinations, KeepTheFirstMOfTheRankOrderWhateverTheOrderOffered) {
    std::vector<combination_result> all;
    const double scores[] = {12.5, 12.5, 7.0, INFINITY, NAN, 7.0, 30.0};
    for (int number = 1; number <= 200; ++number)
        all.push_back(result_of(number, {number}, scores[number % 7], number % 3));
    std::vector<std::size_t> expected = rank_order(all);
    std::mt19937 shuffle(7);
    for (const std::size_t capacity : {1, 7, 58, 199, 200, 250}) {
        std::vector<combination_result> offered = all;
        std::shuffle(offered.begin(), offered.end(), shuffle);
        best_combinations best{capacity, {}};
        for (combination_result& result : offered) offer(best, std::move(result));
        const std::vector<combination_result> kept = take_in_rank_order(best);
        ASSERT_EQ(kept.size(), std::min<std::size_t>(capacity, all.size()));
        for (std::size_t rank = 0; rank < kept.size(); ++rank)
            EXPECT_EQ(kept[rank].number, all[expected[rank]].number) << "M " << capacity << ", rank " << rank + 1;
    }
}

// The bins cut every octave into 256 equal steps: each score lies in
// [upper edge of the bin before, upper edge of its bin), and no bin is wider
// than 1/256 of its lower edge.
TEST(ScoreHistogram, BinsPartitionTheScoresFinely) {
    EXPECT_EQ(score_bin(0.0), 0);
    EXPECT_EQ(score_bin(std::ldexp(1.0, -11)), 0);
    EXPECT_EQ(score_bin(std::ldexp(1.0, -10)), 1);
    EXPECT_EQ(score_bin(10.0), 1 + 13 * 256 + 64);  // [8, 16) is octave 13; (10/8 - 1) * 256 = 64
    EXPECT_EQ(bin_upper_edge(score_bin(10.0)), 10.03125);
    EXPECT_EQ(score_bin(std::ldexp(1.0, 30)), infinity_bin - 1);
    EXPECT_EQ(score_bin(1e300), infinity_bin - 1);
    EXPECT_EQ(score_bin(INFINITY), infinity_bin);
    EXPECT_EQ(score_bin(NAN), -1);

    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(-10.0, 30.0);
    for (int i = 0; i < 100000; ++i) {
        const double score = std::exp2(exponent(random));
        const int bin = score_bin(score);
        ASSERT_LT(score, bin_upper_edge(bin)) << score;
        ASSERT_GE(score, bin_upper_edge(bin - 1)) << score;
        ASSERT_LE(bin_upper_edge(bin) - bin_upper_edge(bin - 1), bin_upper_edge(bin - 1) / 256.0) << score;
    }
}

TEST(ScoreHistogram, PercentileBinIsTheBinOfTheNearestRank) {
    score_bins bins(histogram_bins, 0);
    EXPECT_EQ(percentile_bin(bins, 50), -1);
    bins[5] = 1;
    bins[7] = 1;
    bins[9] = 198;
    EXPECT_EQ(percentile_bin(bins, 1), 7);   // rank ceil(2.00) = 2
    EXPECT_EQ(percentile_bin(bins, 0), 5);   // rank 1 at least
    EXPECT_EQ(percentile_bin(bins, 50), 9);  // rank 100
    bins[9] = 97;                            // 99 scores: the 1st percentile is rank ceil(0.99) = 1
    EXPECT_EQ(percentile_bin(bins, 1), 5);
}

// Pool 2 5 7 9, pairs: (2 5) 10, (2 7) 12, (2 9) inf, (5 7) nan, (5 9) 40,
// (7 9) 10.01; the best 3 kept are (2 5), (7 9), (2 7).
std::vector<combination_result> pairs() {
    return {result_of(1, {2, 5}, 10.0), result_of(2, {2, 7}, 12.0),  result_of(3, {2, 9}, INFINITY),
            result_of(4, {5, 7}, NAN),  result_of(5, {5, 9}, 40.0), result_of(6, {7, 9}, 10.01)};
}

TEST(DescriptorSummary, WeightsWorkedByHand) {
    search_summary summary = empty_summary({2, 5, 7, 9});
    for (const combination_result& result : pairs()) add_to_summary(summary, result);
    const std::vector<combination_result> kept{pairs()[0], pairs()[5], pairs()[1]};
    const std::vector<descriptor_weight> rows = descriptor_weights(summary, kept);
    ASSERT_EQ(rows.size(), 5u);

    // Every combination. The best 1 % is the bin of the best score (rank 1 of
    // 5 scored), which 10.01 shares with 10. Percentiles by nearest rank of
    // 10, 10.01, 12, 40, inf: bin edges 10.03125 (10 and 10.01), 12.03125,
    // 40.125 cut to the highest finite score 40, inf.
    const descriptor_weight& all = rows[0];
    EXPECT_EQ(all.column, 0);
    EXPECT_EQ(all.combinations, 6u);
    EXPECT_EQ(all.finite, 4u);
    EXPECT_EQ(all.best_with, 10.0);
    EXPECT_TRUE(std::isnan(all.best_without));
    EXPECT_EQ(all.in_best_percent, 2u);
    EXPECT_EQ(all.in_best_kept, 3u);
    const std::array<double, 6> expected_percentiles{10.03125, 10.03125, 10.03125, 12.03125, 40.0, INFINITY};
    EXPECT_EQ(all.percentiles, expected_percentiles);

    struct expected_row {
        int column;
        double best_with, best_without;
        std::uint64_t in_best_percent, in_best_kept;
        double median;
    };
    const expected_row expected[] = {
        // The median by nearest rank: 12's bin, cut to the highest finite 12.
        {2, 10.0, 10.01, 1, 2, 12.0},  // 10 12 inf
        // Of two scores, rank 1.
        {5, 10.0, 10.01, 1, 1, 10.03125},  // 10 nan 40
        {7, 10.01, 10.0, 1, 2, 10.03125},  // 12 nan 10.01
        {9, 10.01, 10.0, 1, 1, 40.0},      // inf 40 10.01
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const descriptor_weight& row = rows[i + 1];
        EXPECT_EQ(row.column, expected[i].column);
        EXPECT_EQ(row.combinations, 3u);
        EXPECT_EQ(row.finite, 2u);
        EXPECT_EQ(row.best_with, expected[i].best_with) << row.column;
        EXPECT_EQ(row.best_without, expected[i].best_without) << row.column;
        EXPECT_EQ(row.in_best_percent, expected[i].in_best_percent) << row.column;
        EXPECT_EQ(row.in_best_kept, expected[i].in_best_kept) << row.column;
        EXPECT_EQ(row.percentiles[3], expected[i].median) << row.column;
    }
}

// Summaries of slices merge into the summary of the whole, whatever the cut.
TEST(DescriptorSummary, SlicesMergeIntoTheWhole) {
    search_summary whole = empty_summary({2, 5, 7, 9});
    for (const combination_result& result : pairs()) add_to_summary(whole, result);
    for (std::size_t cut = 0; cut <= 6; ++cut) {
        search_summary first = empty_summary({2, 5, 7, 9});
        search_summary second = empty_summary({2, 5, 7, 9});
        for (std::size_t i = 0; i < 6; ++i) add_to_summary(i < cut ? first : second, pairs()[i]);
        merge_summary(second, first);
        const auto a = descriptor_weights(whole, {});
        const auto b = descriptor_weights(second, {});
        for (std::size_t row = 0; row < a.size(); ++row) {
            EXPECT_EQ(a[row].combinations, b[row].combinations);
            EXPECT_EQ(a[row].finite, b[row].finite);
            EXPECT_EQ(a[row].best_with, b[row].best_with) << "cut " << cut;
            EXPECT_EQ(std::isnan(a[row].best_without), std::isnan(b[row].best_without));
            if (!std::isnan(a[row].best_without)) {
                EXPECT_EQ(a[row].best_without, b[row].best_without);
            }
            EXPECT_EQ(a[row].in_best_percent, b[row].in_best_percent);
            EXPECT_EQ(a[row].percentiles, b[row].percentiles) << "cut " << cut;
        }
    }
}

// The time left comes from the target passes, and is left out rather than
// shown as 0 s while passes remain.
TEST(SearchProgress, TimeLeftFromTheTargetPasses) {
    struct progress_case {
        progress_figures figures;
        std::string text;
    };
    const progress_case cases[] = {
        {{0, 16, 0, 1920, 0.0}, "hotovo 0 z 16 kombinaci, 0.0 kombinaci/s"},
        {{4, 16, 500, 1920, 10.0}, "hotovo 4 z 16 kombinaci, 0.4 kombinaci/s, zbyva 28 s"},
        // Two slow combinations left: 300 passes at 60 a second are 5 s
        // (whole combinations, 2 at 0.52 a second, would say 4 s).
        {{14, 16, 1620, 1920, 27.0}, "hotovo 14 z 16 kombinaci, 0.5 kombinaci/s, zbyva 5 s"},
        // One pass left: not "zbyva 0 s", since the search has not ended.
        {{15, 16, 1919, 1920, 32.0}, "hotovo 15 z 16 kombinaci, 0.5 kombinaci/s"},
        {{16, 16, 1920, 1920, 32.0}, "hotovo 16 z 16 kombinaci, 0.5 kombinaci/s, zbyva 0 s"},
    };
    for (const progress_case& c : cases) EXPECT_EQ(progress_text(c.figures), c.text);
}

}  // namespace
