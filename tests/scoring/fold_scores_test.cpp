// The folds of the search's cross-validation and a combination's scores on
// them (docs/hledani_deskriptoru.md, "Cross-validation of the search: --krizove K"): the
// assignment worked out by hand from the stated rule, the training and
// held-out scores of a small table worked out by hand, and those scores
// against the combination's score over the same targets.

#include "scoring/fold_scores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "scoring/target_folds.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// x_i = mix(20261217 + (i + 1) * 0x9E3779B97F4A7C15) for i = 0 .. T-1,
// worked out apart with 64-bit unsigned arithmetic; the positions in
// ascending order of x_i deal the folds 0, 1, .., K-1, 0, 1, ...
TEST(TargetFolds, DealtInTheOrderOfTheMix) {
    const struct {
        int targets;
        int folds;
        std::vector<int> expected;
    } cases[] = {
        {10, 3, {0, 1, 0, 2, 1, 2, 0, 0, 1, 2}},
        {7, 2, {1, 0, 1, 0, 0, 1, 0}},
        {5, 5, {3, 4, 1, 2, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(target_folds(c.targets, c.folds), c.expected) << c.targets << " " << c.folds;
}

// The folds differ in size by one at most, the larger ones first; a target
// keeps its fold whatever the folds of the others.
TEST(TargetFolds, NearEqualSizes) {
    for (const auto& [targets, folds] : {std::pair{119, 5}, std::pair{3537, 5}, std::pair{11, 4}, std::pair{2, 2}}) {
        const std::vector<int> fold = target_folds(targets, folds);
        for (int k = 0; k < folds; ++k)
            EXPECT_EQ(std::count(fold.begin(), fold.end(), k), targets / folds + (k < targets % folds ? 1 : 0))
                << targets << " " << folds << " " << k;
    }
    EXPECT_EQ(target_folds(119, 5), target_folds(119, 5));
}

target_outcomes outcomes_of(const std::vector<char>& has_donors, const std::vector<double>& deviations, int parameters) {
    target_outcomes outcomes;
    outcomes.clear(parameters);
    outcomes.has_donors = has_donors;
    outcomes.deviations = deviations;
    return outcomes;
}

// Six targets, two parameters, three folds {t0 t3} {t1 t4} {t2 t5}; t1 has a
// non-finite deviation of the second parameter (left out of it), t2 no
// donors (+inf in both medians).
TEST(FoldScores, WorkedByHand) {
    const target_outcomes outcomes = outcomes_of({1, 1, 0, 1, 1, 1},
                                                 {10, 1, 20, nan, nan, nan, 40, 4, 50, 5, 60, 6}, 2);
    fold_scratch scratch;
    fold_scores scores;
    score_folds(outcomes, {0, 1, 2, 0, 1, 2}, 3, scratch, scores);
    const struct {
        int targets;
        int without_donors;
        double score;
    } held_out[] = {
        {2, 0, (25.0 + 2.5) / 2},  // medians of {10 40}, {1 4}
        {2, 0, (35.0 + 5.0) / 2},  // {20 50}, {5}
        {2, 1, inf},               // {60 inf}, {6 inf}
    }, training[] = {
        {4, 1, (55.0 + 6.0) / 2},  // {20 50 60 inf}, {5 6 inf}
        {4, 1, (50.0 + 5.0) / 2},  // {10 40 60 inf}, {1 4 6 inf}
        {4, 0, (30.0 + 4.0) / 2},  // {10 20 40 50}, {1 4 5}
    };
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(scores.held_out[k].targets, held_out[k].targets) << k;
        EXPECT_EQ(scores.held_out[k].without_donors, held_out[k].without_donors) << k;
        EXPECT_EQ(scores.held_out[k].score, held_out[k].score) << k;
        EXPECT_EQ(scores.training[k].targets, training[k].targets) << k;
        EXPECT_EQ(scores.training[k].without_donors, training[k].without_donors) << k;
        EXPECT_EQ(scores.training[k].score, training[k].score) << k;
    }
}

// Each score is, to the bit, summarise_combination's over the same targets,
// with the scratch reused from one table to the next.
TEST(FoldScores, TheCombinationsScoreOverTheSameTargets) {
    fold_scratch scratch;
    fold_scores scores;
    std::uint64_t state = 7;
    const auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    for (const auto& [targets, parameters, folds] : {std::tuple{40, 3, 5}, std::tuple{17, 1, 2}, std::tuple{9, 4, 9}}) {
        target_outcomes outcomes;
        outcomes.clear(parameters);
        for (int t = 0; t < targets; ++t) {
            const bool donors = next() > 0.2;
            outcomes.has_donors.push_back(donors ? 1 : 0);
            for (int h = 0; h < parameters; ++h)
                outcomes.deviations.push_back(!donors ? nan : next() < 0.1 ? inf : std::round(next() * 500.0) / 4.0);
        }
        const std::vector<int> fold = target_folds(targets, folds);
        score_folds(outcomes, fold, folds, scratch, scores);
        for (int k = 0; k < folds; ++k)
            for (const bool held : {true, false}) {
                target_outcomes subset;
                subset.clear(parameters);
                for (int t = 0; t < targets; ++t) {
                    if ((fold[static_cast<std::size_t>(t)] == k) != held) continue;
                    subset.has_donors.push_back(outcomes.has_donors[static_cast<std::size_t>(t)]);
                    const auto first = outcomes.deviations.begin() + t * parameters;
                    subset.deviations.insert(subset.deviations.end(), first, first + parameters);
                }
                std::vector<double> values;
                combination_summary summary;
                summarise_combination(subset, values, summary);
                const subset_score& score = (held ? scores.held_out : scores.training)[static_cast<std::size_t>(k)];
                EXPECT_EQ(score.targets, summary.targets);
                EXPECT_EQ(score.without_donors, summary.without_donors);
                if (std::isnan(summary.score)) EXPECT_TRUE(std::isnan(score.score));
                else EXPECT_EQ(score.score, summary.score) << targets << " fold " << k << " held out " << held;
            }
    }
}

}  // namespace
