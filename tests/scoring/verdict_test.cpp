// The paired verdict (docs/verdict.md, "Is it worth it? Reading the verdict"): the
// share of resamples in which a scheme scores strictly lower than another,
// and its three states at 95 %.

#include "scoring/verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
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
    const paired_verdict verdict = paired_verdict_of(1.0, scheme, 2.0, other);
    EXPECT_EQ(verdict.share, 0.7);
    EXPECT_EQ(verdict.state, verdict_state::not_shown);
    // The other way round only resample 5 is lower (2 and 4 are ties).
    EXPECT_EQ(paired_verdict_of(2.0, other, 1.0, scheme).share, 0.1);
    // Equal scores in every resample: a tie, not shown either way.
    EXPECT_EQ(paired_verdict_of(1.0, scheme, 1.0, scheme).share, 0.0);
    EXPECT_EQ(paired_verdict_of(1.0, scheme, 1.0, scheme).state, verdict_state::not_shown);
}

// A scheme without a score (NaN) is weighed against nothing, nor anything
// against it, whatever its resample scores: no share, no verdict ("-"),
// where its resamples, all NaN and so +infinity, once made it lose every one.
TEST(Verdict, NoVerdictWithoutAScore) {
    const std::vector<double> none = {nan, nan, nan};
    const std::vector<double> some = {1, 2, 3};
    for (const auto& [first, second] : {std::pair{nan, 2.0}, std::pair{2.0, nan}, std::pair{nan, nan}}) {
        const paired_verdict verdict = paired_verdict_of(first, std::isnan(first) ? none : some, second,
                                                         std::isnan(second) ? none : some);
        EXPECT_TRUE(std::isnan(verdict.share));
        EXPECT_EQ(verdict.state, verdict_state::none);
        EXPECT_TRUE(std::isnan(share_between_scores(first, some, second, some)));
    }
    EXPECT_STREQ(verdict_word(verdict_state::none), "-");
    EXPECT_EQ(share_between_scores(1.0, some, 2.0, std::vector<double>{2, 2, 2}), 1.0 / 3.0);
}

}  // namespace
