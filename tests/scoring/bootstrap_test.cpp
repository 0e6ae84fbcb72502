// The bootstrap of a score: the fixed draws, resample scores equal to the
// score of the drawn targets, the same figures for any number of workers,
// and the interval and share by their rules (docs/verdict.md).

#include "scoring/bootstrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The draws as an independent SplitMix64 (a few lines of Python, whose first
// output for seed 0 is the published 0xe220a8397b1dcdaf) gives them for seed
// 20261215: draws 0..15 among 4 targets, 0..7 among 119, and far draws.
TEST(Bootstrap, DrawsAreThoseOfTheDocumentedGenerator) {
    const int among_four[] = {2, 1, 2, 3, 2, 1, 2, 3, 0, 2, 2, 2, 1, 3, 2, 2};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(bootstrap_draw(static_cast<std::uint64_t>(k), 4), among_four[k]) << k;
    const int among_119[] = {71, 49, 66, 104, 77, 40, 63, 90};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(bootstrap_draw(static_cast<std::uint64_t>(k), 119), among_119[k]) << k;
    EXPECT_EQ(bootstrap_draw(999999, 1000), 260);
    EXPECT_EQ(bootstrap_draw(std::uint64_t{1} << 40, 1000), 835);
    for (std::uint64_t k = 0; k < 2000; ++k) EXPECT_EQ(bootstrap_draw(k, 1), 0);
}

// Random outcomes with every kind of target the score knows: served, without
// donors, a served target's non-finite deviation, repeated values, and a
// target without donors whose file still holds a finite deviation.
target_outcomes random_outcomes(std::mt19937& random, int targets, int parameters) {
    target_outcomes outcomes;
    outcomes.clear(parameters);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> value(0, 12);
    for (int t = 0; t < targets; ++t) {
        const int k = kind(random);
        outcomes.has_donors.push_back(k == 0 || k == 1 ? 0 : 1);
        for (int h = 0; h < parameters; ++h) {
            double deviation = value(random) * 2.5;
            if (k == 0 || (k == 2 && h == 0)) deviation = nan;
            if (k == 3 && h == parameters - 1) deviation = inf;
            outcomes.deviations.push_back(deviation);
        }
    }
    return outcomes;
}

// What docs/verdict.md states: a resample's score is the score of its drawn
// targets, a target drawn twice counting twice.
double score_of_draws(const target_outcomes& outcomes, int resample) {
    const int targets = static_cast<int>(outcomes.has_donors.size());
    const std::size_t c = static_cast<std::size_t>(outcomes.parameter_count);
    target_outcomes drawn;
    drawn.clear(outcomes.parameter_count);
    for (int j = 0; j < targets; ++j) {
        const int t = bootstrap_draw(static_cast<std::uint64_t>(resample) * static_cast<std::uint64_t>(targets) +
                                         static_cast<std::uint64_t>(j),
                                     targets);
        drawn.has_donors.push_back(outcomes.has_donors[static_cast<std::size_t>(t)]);
        for (std::size_t h = 0; h < c; ++h)
            drawn.deviations.push_back(outcomes.deviations[static_cast<std::size_t>(t) * c + h]);
    }
    std::vector<double> values;
    combination_summary summary;
    summarise_combination(drawn, values, summary);
    return summary.score;
}

TEST(Bootstrap, ResampleScoresAreTheScoresOfTheDrawnTargetsForAnyNumberOfWorkers) {
    std::mt19937 random(7);
    std::vector<target_outcomes> schemes;
    for (const int targets : {1, 2, 3, 4, 7, 8, 31, 200}) schemes.push_back(random_outcomes(random, targets, 3));
    schemes.push_back(random_outcomes(random, 5, 1));
    target_outcomes none;
    none.clear(2);
    schemes.push_back(none);
    std::vector<const target_outcomes*> pointers;
    for (const target_outcomes& scheme : schemes) pointers.push_back(&scheme);

    const int resamples = 60;
    const std::vector<std::vector<double>> one = resample_scores(pointers, resamples, 1);
    for (std::size_t s = 0; s < schemes.size(); ++s)
        for (int r = 0; r < resamples; ++r) {
            const double expected = score_of_draws(schemes[s], r);
            const double got = one[s][static_cast<std::size_t>(r)];
            if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << s << ' ' << r;
            else EXPECT_EQ(got, expected) << "scheme " << s << " resample " << r;
        }
    for (const int workers : {2, 3, 61, 100}) {
        const std::vector<std::vector<double>> more = resample_scores(pointers, resamples, workers);
        for (std::size_t s = 0; s < schemes.size(); ++s)
            for (int r = 0; r < resamples; ++r) {
                const double a = one[s][static_cast<std::size_t>(r)];
                const double b = more[s][static_cast<std::size_t>(r)];
                EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << workers << " workers, scheme " << s;
            }
    }
}

TEST(Bootstrap, IntervalAndShareCountNaNAsInfinity) {
    const struct {
        const char* name;
        std::vector<double> scores;
        double p05;
        double p95;
    } intervals[] = {
        // 5 scores: P5 at rank 0.2, P95 at rank 3.8.
        {"Plain", {30, 10, 20, 50, 40}, 12, 48},
        {"NaNAbove", {nan, 10, 20, 30, 40}, 12, inf},
        {"InfinitiesAtTop", {inf, 10, inf, 30, 40}, 14, inf},
        {"AllFailed", {nan, inf}, inf, inf},
        {"One", {7}, 7, 7},
    };
    for (const auto& c : intervals) {
        const score_interval interval = bootstrap_interval(c.scores);
        EXPECT_DOUBLE_EQ(interval.p05, c.p05) << c.name;
        EXPECT_DOUBLE_EQ(interval.p95, c.p95) << c.name;
    }

    // Strictly lower only: a tie is no win; NaN is +inf on either side.
    const std::vector<double> first = {10, 20, nan, 5, inf, nan};
    const std::vector<double> other = {11, 20, 30, nan, nan, nan};
    EXPECT_DOUBLE_EQ(share_lower(first, other), 2.0 / 6.0);
}

}  // namespace
