// The paired verdict (docs/verdict.md, "Is it worth it? Reading the verdict"): the
// share of resamples in which a scheme scores strictly lower than another,
// and its three states at 95 %.

#include "scoring/verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Verdict, ThreeStatesAtTheirBounds) {
    // The scheme's share of resamples strictly lower, the other's, the state.
    const struct {
        double lower, higher;
        verdict_state state;
    } cases[] = {
        {1.0, 0.0, verdict_state::better},       {0.95, 0.05, verdict_state::better},
        {0.949, 0.051, verdict_state::not_shown}, {0.5, 0.5, verdict_state::not_shown},
        {0.051, 0.949, verdict_state::not_shown}, {0.05, 0.95, verdict_state::worse},
        {0.0, 1.0, verdict_state::worse},        {nan, nan, verdict_state::not_shown},
        // Ties in most resamples: neither wins in 95 % of them, so not worse.
        {0.0, 0.3, verdict_state::not_shown},    {0.02, 0.0, verdict_state::not_shown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verdict_of_shares(c.lower, c.higher).state, c.state) << c.lower << " " << c.higher;
        EXPECT_TRUE(std::isnan(c.lower) ? std::isnan(verdict_of_shares(c.lower, c.higher).share)
                                        : verdict_of_shares(c.lower, c.higher).share == c.lower);
    }
    EXPECT_STREQ(verdict_word(verdict_state::better), "lepsi");
    EXPECT_STREQ(verdict_word(verdict_state::worse), "horsi");
    EXPECT_STREQ(verdict_word(verdict_state::not_shown), "neprokazano");
}

// Paired resample by resample; a tie is not lower, a NaN score counts as
// +infinity (a NaN beats nothing, anything finite beats a NaN).
TEST(Verdict, ShareOfPairedResamplesStrictlyLower) {
    const std::vector<double> scheme = {1, 2, 3, nan, 5, 1, 1, 1, 1, 1};
    const std::vector<double> other = {2, 2, nan, nan, 4, 2, 2, 2, 2, 2};
    // Lower in resamples 1, 3 and 6 to 10: 7 of 10.
    const paired_verdict verdict = paired_verdict_of(scheme, other);
    EXPECT_EQ(verdict.share, 0.7);
    EXPECT_EQ(verdict.state, verdict_state::not_shown);
    // The other way round only resample 5 is lower (2 and 4 are ties).
    EXPECT_EQ(paired_verdict_of(other, scheme).share, 0.1);
    // Equal scores in every resample: a tie, not shown either way.
    EXPECT_EQ(paired_verdict_of(scheme, scheme).share, 0.0);
    EXPECT_EQ(paired_verdict_of(scheme, scheme).state, verdict_state::not_shown);
}

}  // namespace
