/*
 * Checks that keep_nearest cuts a list of candidate positions down to the nearest max_donors. The
 * positions index the candidates vector, whose records supply the distances, and the survivors
 * stay in candidate order.
 */
#include "donors/donor_cap.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(DonorCap, KeepsTheNearestInCandidateOrderTiesToTheEarlierCandidate) {
    // Candidates at these distances (IDs and scores play no part).
    const std::vector<double> distances{3.0, 1.0, 2.0, 1.0, 0.0, 2.0, std::numeric_limits<double>::infinity()};
    std::vector<screening_record> candidates;
    for (const double d : distances) candidates.push_back({0.0, d, 0.0});

    // A cap of 0 means no limit. Positions 0, 1, 2, 4 lie at 3, 1, 2, 0, so a cap of 2 picks 4,
    // then 1, and returns them as 1, 4.
    const struct {
        const char* name;
        std::vector<int> positions;
        int max_donors;
        std::vector<int> kept;
    } cases[] = {
        {"no cap", {0, 1, 2, 3, 4, 5, 6}, 0, {0, 1, 2, 3, 4, 5, 6}},
        {"as many as the cap", {0, 2, 5}, 3, {0, 2, 5}},
        {"fewer than the cap", {0, 2}, 5, {0, 2}},
        {"nearest, back in candidate order", {0, 1, 2, 4}, 2, {1, 4}},
        {"a tie at the cut goes to the earlier", {0, 1, 2, 3, 5}, 3, {1, 2, 3}},
        {"a tie of the whole cut", {2, 5, 6}, 1, {2}},
        {"distance 0 first, infinity last", {0, 4, 6}, 2, {0, 4}},
    };
    for (const auto& c : cases) {
        // keep_nearest shortens the vector it is given, so each case passes a copy.
        std::vector<int> positions = c.positions;
        keep_nearest(positions, candidates, c.max_donors);
        EXPECT_EQ(positions, c.kept) << c.name;
    }
}

}  // namespace
