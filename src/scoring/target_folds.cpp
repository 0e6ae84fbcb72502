/*
 * Deals targets into folds by sorting their positions on fixed pseudo-random keys and handing out
 * fold numbers in turn.
 */
#include "scoring/target_folds.h"

#include <algorithm>
#include <numeric>

#include "scoring/splitmix.h"

std::vector<int> target_folds(int targets, int folds) {
    const std::size_t count = static_cast<std::size_t>(targets);
    std::vector<std::uint64_t> keys(count);
    for (std::size_t i = 0; i < count; ++i) keys[i] = splitmix_mix(fold_seed + (i + 1) * splitmix_step);
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<int> fold(count);
    // Five targets in 2 folds: the sorted ranks take folds 0, 1, 0, 1, 0. folds must not be 0.
    for (std::size_t j = 0; j < count; ++j) fold[order[j]] = static_cast<int>(j % static_cast<std::size_t>(folds));
    return fold;
}
