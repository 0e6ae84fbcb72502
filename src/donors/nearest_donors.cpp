/*
 * Finds the rows of a pool nearest to a target and hands out the first k of them as donors. The
 * search goes through the index under the Euclidean metric and falls back to measuring every row
 * when that path declines. Either way the distances pass through one selection step, so order and
 * ties follow the same rule. A list is filled once for the largest k, then read for each smaller
 * k.
 */
#include "donors/nearest_donors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "data/descriptor_combinations.h"

namespace {

// The count nearest of the measured rows (row_of(i) at distances[i]) into
// the list, nearest first.
template <class RowOf>
void keep_nearest_rows(const std::vector<double>& distances, RowOf row_of, int count, std::vector<int>& order,
                       nearest_list& nearest) {
    order.clear();
    // Dropping NaN and infinite distances also keeps the comparison below a valid ordering, which
    // a NaN would break.
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (std::isfinite(distances[i])) order.push_back(static_cast<int>(i));
    const auto nearer = [&](int a, int b) {
        const double da = distances[static_cast<std::size_t>(a)];
        const double db = distances[static_cast<std::size_t>(b)];
        return da < db || (da == db && row_of(a) < row_of(b));
    };
    // Fewer finite distances than count give a shorter list; count must not be negative here, as
    // the cast would make it huge.
    const std::size_t kept = std::min(order.size(), static_cast<std::size_t>(count));
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(), nearer);
    for (std::size_t j = 0; j < kept; ++j) {
        nearest.rows.push_back(row_of(order[j]));
        nearest.distances.push_back(distances[static_cast<std::size_t>(order[j])]);
    }
}

// Returns false before anything is added to the list, so the caller can fill it by the full
// measurement instead.
bool search_index(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                  const double* target_row, int excluded, int count, candidate_scratch& scratch,
                  nearest_list& nearest) {
    const int n = pool.width - 1;
    if (index.empty() || !all_finite(target_row, n)) return false;
    const sum_bound bound = euclidean_sum_bound(settings, 1.0, n);
    find_nearest_rows(index, target_row + 1, excluded, count, bound, scratch.near);
    // With fewer rows in the tree than sought, every one of them was taken.
    const std::vector<double>& kept = scratch.near.kept_sums;
    if (kept.size() == static_cast<std::size_t>(count) && !bound_holds(bound, kept.front())) return false;
    measure_near_rows(settings, pool, target_row, scratch, false);
    keep_nearest_rows(scratch.distances, [&](int i) { return scratch.rows[static_cast<std::size_t>(i)]; }, count,
                      scratch.order, nearest);
    return true;
}

}  // namespace

void find_nearest(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                  const double* target_row, int excluded, int count, candidate_scratch& scratch,
                  nearest_list& nearest) {
    nearest.rows.clear();
    nearest.distances.clear();
    nearest.by_row.clear();
    if (count < 1) return;
    if (!is_euclidean(settings) || !search_index(settings, pool, index, target_row, excluded, count, scratch, nearest)) {
        // Positions in these distances are not pool rows themselves: split, which knows the
        // excluded row, maps them back.
        measure_every_row(settings, pool, target_row, excluded, scratch);
        const target_split split{&pool, excluded};
        keep_nearest_rows(scratch.distances, [&](int i) { return split.table_row_of_gauged(i); }, count,
                          scratch.order, nearest);
    }
    // Sorts positions, not rows, so the nearest-first order stays intact: rows 7, 2, 5 give by_row
    // 1, 2, 0.
    nearest.by_row.resize(nearest.rows.size());
    std::iota(nearest.by_row.begin(), nearest.by_row.end(), 0);
    std::sort(nearest.by_row.begin(), nearest.by_row.end(), [&](int a, int b) {
        return nearest.rows[static_cast<std::size_t>(a)] < nearest.rows[static_cast<std::size_t>(b)];
    });
}

void take_nearest(const nearest_list& nearest, int k, candidate_list& donors) {
    donors.rows.clear();
    donors.distances.clear();
    for (const int position : nearest.by_row) {
        // A position is also a rank by distance: with k = 2 and by_row 1, 2, 0, position 2 is
        // skipped and rows 2 and 7 remain, in pool order.
        if (position >= k) continue;
        donors.rows.push_back(nearest.rows[static_cast<std::size_t>(position)]);
        donors.distances.push_back(nearest.distances[static_cast<std::size_t>(position)]);
    }
    // Any non-empty selection includes position 0, so the list's first distance is its minimum.
    donors.minimum = donors.rows.empty() ? std::numeric_limits<double>::infinity() : nearest.distances.front();
}
