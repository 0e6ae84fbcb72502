/*
 * Collects the pool rows that lie within x_multiple times the smallest distance from a target. For
 * a Euclidean run it first walks the index by plain sums and measures exact distances only for the
 * rows found; otherwise, or when that path declines, it measures the whole pool. Both paths leave
 * their distances in the scratch and end in the same selection, so one limit rule serves both. The
 * scratch is overwritten for each target, so concurrent searches need one each.
 */
#include "donors/candidate_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/descriptor_combinations.h"
#include "donors/distance.h"
#include "vocabulary/codes.h"

bool is_euclidean(const run_settings& settings) {
    return settings.metric == metric_code::minkowski && settings.minkowski_p == 2.0;
}

namespace {

// The smallest of the measured distances and the rows within x_multiple
// times it; row_of(i) is the pool row of distance i, the rows ascending.
template <class RowOf>
void take_candidates(double x_multiple, const std::vector<double>& distances, RowOf row_of,
                     candidate_list& candidates) {
    candidates.minimum = minimum_distance(distances);
    // With a multiple of 1.5 and a minimum of 2.0 the limit is 3.0, and a row at exactly 3.0
    // stays. A multiple below 1 with a positive minimum keeps no row, though the minimum is still
    // reported.
    const double limit = x_multiple * candidates.minimum;
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (limit >= distances[i]) {
            candidates.rows.push_back(row_of(i));
            candidates.distances.push_back(distances[i]);
        }
}

// Every row of the pool but the excluded one, measured by the run's metric.
void scan_all(const run_settings& settings, const catchment_table& pool, const double* target_row, int excluded,
              candidate_scratch& scratch, candidate_list& candidates) {
    measure_every_row(settings, pool, target_row, excluded, scratch);
    const target_split split{&pool, excluded};
    take_candidates(settings.x_multiple, scratch.distances,
                    [&](std::size_t i) { return split.table_row_of_gauged(static_cast<int>(i)); }, candidates);
}

// The Euclidean candidates through the index, within the bound of
// euclidean_sum_bound for a multiple of max(x_multiple, 1).
bool search_index(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                  const double* target_row, int excluded, candidate_scratch& scratch, candidate_list& candidates) {
    const int n = pool.width - 1;
    if (index.empty() || !std::isfinite(settings.x_multiple) || !all_finite(target_row, n)) return false;
    const sum_bound bound = euclidean_sum_bound(settings, settings.x_multiple, n);
    // The index stores values without the ID, hence the + 1; the exact distances below take the
    // row from its ID on.
    find_near_rows(index, target_row + 1, excluded, bound, scratch.near);
    // Also false when the tree holds no row but the excluded one: the smallest sum is then still
    // +infinity.
    if (!bound_holds(bound, scratch.near.smallest)) return false;
    // The rows found include the nearest, so their minimum is that of the whole pool.
    measure_near_rows(settings, pool, target_row, scratch);
    take_candidates(settings.x_multiple, scratch.distances, [&](std::size_t i) { return scratch.rows[i]; }, candidates);
    return true;
}

}  // namespace

sum_bound euclidean_sum_bound(const run_settings& settings, double multiple, int n) {
    sum_bound bound;
    // Even for a multiple below 1 the bound must reach the smallest sum, or the nearest row could
    // go unmeasured.
    bound.factor = multiple > 1.0 ? multiple : 1.0;
    // Rooted distances compare as squares: 1.5 times a distance is 2.25 times its sum.
    if (settings.root_mode == root_mode_code::root) bound.factor *= bound.factor;
    // For n = 5 this widens by 4 * 28 = 112 units of 2^-53.
    bound.widening = 1.0 + 4.0 * (4.0 * n + 8.0) * 0x1p-53;
    bound.floor = 0x1p-900;
    return bound;
}

bool bound_holds(const sum_bound& bound, double smallest) {
    return smallest <= 0x1p+800 && bound.of(smallest) <= std::numeric_limits<double>::max();
}

bool all_finite(const double* target_row, int n) {
    for (int w = 1; w <= n; ++w)
        if (!std::isfinite(target_row[w])) return false;
    return true;
}

void measure_every_row(const run_settings& settings, const catchment_table& pool, const double* target_row,
                       int excluded, candidate_scratch& scratch) {
    const int n = pool.width - 1;
    const metric_row* metric = find_metric(settings.metric);
    const metric_options options = metric_options_of(settings);
    // Two runs skip the excluded row: of 10 rows with row 3 excluded, 3 come before and 6 after,
    // so row 4 lands at position 3.
    const int before = excluded < 0 ? pool.rows : excluded;
    const int after = excluded < 0 ? 0 : pool.rows - excluded - 1;
    scratch.distances.resize(static_cast<std::size_t>(before + after));
    metric->scan(target_row, pool.cells.data(), before, pool.width, n, options, scratch.distances.data());
    if (after > 0)
        metric->scan(target_row, pool.row(excluded + 1).data(), after, pool.width, n, options,
                     scratch.distances.data() + before);
}

void measure_near_rows(const run_settings& settings, const catchment_table& pool, const double* target_row,
                       candidate_scratch& scratch, bool ascending) {
    const int n = pool.width - 1;
    scratch.rows.assign(scratch.near.rows.begin(), scratch.near.rows.end());
    // Sorted before measuring, so that each distance stays beside its row.
    if (ascending) std::sort(scratch.rows.begin(), scratch.rows.end());
    scratch.distances.resize(scratch.rows.size());
    const metric_options options = metric_options_of(settings);
    for (std::size_t i = 0; i < scratch.rows.size(); ++i)
        scratch.distances[i] = minkowski_distance(target_row, pool.row(scratch.rows[i]).data(), n, options);
}

void find_candidates(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                     const double* target_row, int excluded, candidate_scratch& scratch, candidate_list& candidates) {
    candidates.rows.clear();
    candidates.distances.clear();
    // The index gives up before it takes any candidate when its bound cannot
    // be relied on; the scan then measures every row.
    if (is_euclidean(settings) && search_index(settings, pool, index, target_row, excluded, scratch, candidates))
        return;
    scan_all(settings, pool, target_row, excluded, scratch, candidates);
}
