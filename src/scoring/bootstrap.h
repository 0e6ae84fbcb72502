#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "scoring/combination_score.h"

// The uncertainty of a score that comes from which catchments happen to be
// the targets: a bootstrap over the targets. Each of R resamples draws T
// target positions with replacement from a scheme's T targets and scores the
// drawn outcomes as summarise_combination scores a combination (a target
// drawn twice counts twice).
//
// The draws are fixed for ever: draw k of a run (counting from 0 over all
// resamples, T draws per resample, so resample r holds draws r*T .. r*T+T-1)
// is x = SplitMix64's mix of seed + (k + 1) * 0x9E3779B97F4A7C15 (mod 2^64)
// with the seed 20261215, and its position (x >> 11) * 2^-53 * T, truncated.
// Draw k depends on k and T alone, so every number of workers gives the same
// figures, and schemes with the same T are scored on the same draws: schemes
// over the same targets in the same order are paired.

inline constexpr std::uint64_t bootstrap_seed = 20261215;
inline constexpr int default_resamples = 1000;

// The position of draw k among `targets` targets (targets >= 1).
int bootstrap_draw(std::uint64_t k, int targets);

// The score of every resample of every scheme, scores[scheme][r]; a scheme
// without targets scores NaN. The resamples are shared among `workers` threads.
std::vector<std::vector<double>> resample_scores(std::span<const target_outcomes* const> schemes, int resamples,
                                                 int workers);

// The 5th and 95th percentile of a scheme's resample scores, by the
// percentile rule of scoring/percentile.h; a NaN score counts as +infinity.
struct score_interval {
    double p05 = 0.0;
    double p95 = 0.0;
};
score_interval bootstrap_interval(std::span<const double> scores);

// The share of resamples in which `first` scores strictly lower than `other`,
// a NaN score counting as +infinity; both of the same resamples (paired).
double share_lower(std::span<const double> first, std::span<const double> other);
