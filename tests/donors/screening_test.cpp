#include "donors/screening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

using curve = std::vector<double>;

curve make_curve(double (*value)(int)) {
    curve c(curve_points);
    for (int i = 0; i < curve_points; ++i) c[i] = value(i);
    return c;
}

// MD: the largest absolute deviation, either way; a donor only strictly below
// the limit.
TEST(MdScreening, ScoreIsTheLargestDeviationAndTheLimitItselfFails) {
    const curve target = make_curve([](int i) { return (i % 8) * 0.125; });
    curve candidate = target;
    candidate[50] += 0.25;
    candidate[120] -= 0.375;
    const double score = md_score(target.data(), candidate.data());
    EXPECT_EQ(score, 0.375);
    EXPECT_FALSE(is_md_donor(score, 0.375));
    EXPECT_TRUE(is_md_donor(score, 0.376));
    EXPECT_EQ(md_score(target.data(), target.data()), 0.0);
    EXPECT_FALSE(is_md_donor(0.0, 0.0));
}

// A NaN deviation at any point makes the score NaN: the candidate is no donor
// whatever the limit (the search alone would pass it over and score 0).
TEST(MdScreening, NaNDeviationGivesANaNScoreAndNoDonor) {
    const curve target = make_curve([](int i) { return i / 200.0; });
    for (const int point : {0, 7, 200}) {
        curve candidate = target;
        candidate[point] = nan;
        const double score = md_score(target.data(), candidate.data());
        EXPECT_TRUE(std::isnan(score)) << point;
        EXPECT_FALSE(is_md_donor(score, inf)) << point;
    }
}

// CE = 1 - sum (c - o)^2 / sum (o - mean)^2 with the target as reference. For
// o_i = i/200 and c_i = o_i + 0.1: 1 - 201 * 0.01 / 16.9175 = 0.881188...
// (sum (i - 100)^2 over i = 0..200 is 676700, / 40000).
TEST(CeScreening, NashSutcliffeWithTheTargetAsReference) {
    const curve target = make_curve([](int i) { return i / 200.0; });
    const curve shifted = make_curve([](int i) { return i / 200.0 + 0.1; });
    EXPECT_NEAR(ce_score(target.data(), shifted.data()), 1.0 - 2.01 / 16.9175, 1e-12);
    const double same = ce_score(target.data(), target.data());
    EXPECT_EQ(same, 1.0);
    EXPECT_TRUE(is_ce_donor(same, 1.0));
    EXPECT_FALSE(is_ce_donor(0.99, 1.0));
    EXPECT_FALSE(is_ce_donor(nan, -inf));
}

// A constant target curve has no variance: every candidate's CE is NaN, also
// an identical one, and none is a donor.
TEST(CeScreening, ConstantTargetCurveGivesNaNForEveryCandidate) {
    for (const double level : {0.0, 0.7, 1.0 / 3.0}) {
        const curve target(curve_points, level);
        const curve ramp = make_curve([](int i) { return i / 200.0; });
        for (const curve& candidate : {target, ramp}) {
            const double score = ce_score(target.data(), candidate.data());
            EXPECT_TRUE(std::isnan(score)) << level;
            EXPECT_FALSE(is_ce_donor(score, -inf)) << level;
        }
    }
}

}  // namespace
