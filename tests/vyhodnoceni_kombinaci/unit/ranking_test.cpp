// The rank order: score, then fewer targets without donors, then the
// combination number; combinations without a score last.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ranking/ranking.h"

namespace {

combination_result result(int number, double score, int without_donors) {
    combination_result r;
    r.number = number;
    r.score = score;
    r.without_donors = without_donors;
    return r;
}

TEST(EvaluationRanking, ScoreThenTargetsWithoutDonorsThenNumber) {
    const std::vector<combination_result> combinations = {
        result(1, 30.0, 2),  // ties with 4 and 6 on score
        result(2, NAN, 0),   // no score: behind every scored one, however few lack donors
        result(3, 12.5, 9),  // best score wins despite many targets without donors
        result(4, 30.0, 1),  // fewer without donors than 1 and 6
        result(5, NAN, 0),   // ties with 2: the lower number first
        result(6, 30.0, 2),  // full tie with 1: the lower number first
        result(7, 30.5, 0),
    };
    EXPECT_EQ(rank_order(combinations), (std::vector<std::size_t>{2, 3, 0, 5, 6, 1, 4}));
}

}  // namespace

namespace {

// An infinite score (half the targets or more without donors) ranks behind
// every finite score and ahead of no score; among infinite scores, fewer
// targets without donors first.
TEST(EvaluationRanking, InfiniteScoresAfterFiniteOnesBeforeNone) {
    const std::vector<combination_result> combinations = {
        result(1, INFINITY, 7), result(2, NAN, 0), result(3, 900.0, 0), result(4, INFINITY, 5), result(5, 1.0, 3),
    };
    EXPECT_EQ(rank_order(combinations), (std::vector<std::size_t>{4, 2, 3, 0, 1}));
}

}  // namespace
