/*
 * Defines the order of combination results and sorts indices by it, leaving the results themselves
 * in place.
 */
#include "ranking/ranking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

bool ranks_before(const combination_result& a, const combination_result& b) {
    const bool a_scored = !std::isnan(a.score);
    const bool b_scored = !std::isnan(b.score);
    if (a_scored != b_scored) return a_scored;
    // Two NaN scores count as unequal, so without the a_scored guard they would return here and
    // never reach the tie rules below.
    if (a_scored && a.score != b.score) return a.score < b.score;
    if (a.without_donors != b.without_donors) return a.without_donors < b.without_donors;
    if (a.number != b.number) return a.number < b.number;
    return a.scheme_index < b.scheme_index;
}

std::vector<std::size_t> rank_order(const std::vector<combination_result>& combinations) {
    std::vector<std::size_t> order(combinations.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::sort keeps no order among equals; the number and scheme index settle ties.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return ranks_before(combinations[a], combinations[b]); });
    return order;
}
