#pragma once

#include <cstdint>
#include <vector>

// The folds of a cross-validation over a combination's scored targets, fixed
// for ever: the targets, at positions i = 0 .. T-1 in target order, are taken
// in ascending order of x_i = SplitMix64's mix of seed + (i + 1) *
// 0x9E3779B97F4A7C15 (mod 2^64) with the seed 20261217 (the mix is one to
// one, so no two x_i are equal), and the j-th of them (from 0) falls into
// fold j mod K. The folds thus hold T / K targets each, the first T mod K of
// them one more, and which target lands in which fold depends on T and K
// alone: on its position among the scored targets, not on the data.

inline constexpr std::uint64_t fold_seed = 20261217;

// The fold (0 .. folds - 1) of each of `targets` targets, in target order.
std::vector<int> target_folds(int targets, int folds);
