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
    const int n = pool.width - 1;
    const metric_row* metric = find_metric(settings.metric);
    const metric_options options = metric_options_of(settings);
    const int before = excluded < 0 ? pool.rows : excluded;
    const int after = excluded < 0 ? 0 : pool.rows - excluded - 1;
    scratch.distances.resize(static_cast<std::size_t>(before + after));
    metric->scan(target_row, pool.cells.data(), before, pool.width, n, options, scratch.distances.data());
    if (after > 0)
        metric->scan(target_row, pool.row(excluded + 1).data(), after, pool.width, n, options,
                     scratch.distances.data() + before);

    const target_split split{&pool, excluded};
    take_candidates(settings.x_multiple, scratch.distances,
                    [&](std::size_t i) { return split.table_row_of_gauged(static_cast<int>(i)); }, candidates);
}

// The Euclidean candidates through the index. The bound on the plain sums is
// that of a whole scan: a squared distance differs from its plain sum by less
// than (2n + 3) units of 2^-53 of itself (a square is within 0.54 ulp of its
// true value either way, each addition of non-negative terms within half an
// ulp), so a row whose plain sum exceeds max(x_multiple, 1) (squared with the
// root) times the smallest plain sum, widened by far more than those errors
// and those of the root, lies beyond the candidate limit. Sums below 2^-900,
// where relative error bounds fail, are measured whatever the bound.
bool search_index(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                  const double* target_row, int excluded, candidate_scratch& scratch, candidate_list& candidates) {
    const int n = pool.width - 1;
    if (index.empty() || !std::isfinite(settings.x_multiple)) return false;
    for (int w = 1; w <= n; ++w)
        if (!std::isfinite(target_row[w])) return false;

    sum_bound bound;
    bound.factor = settings.x_multiple > 1.0 ? settings.x_multiple : 1.0;
    if (settings.root_mode == root_mode_code::root) bound.factor *= bound.factor;
    bound.widening = 1.0 + 4.0 * (4.0 * n + 8.0) * 0x1p-53;
    bound.floor = 0x1p-900;
    find_near_rows(index, target_row + 1, excluded, bound, scratch.near);
    if (!(scratch.near.smallest <= 0x1p+800)) return false;
    if (!(bound.of(scratch.near.smallest) <= std::numeric_limits<double>::max())) return false;

    scratch.rows.assign(scratch.near.rows.begin(), scratch.near.rows.end());
    std::sort(scratch.rows.begin(), scratch.rows.end());
    scratch.distances.resize(scratch.rows.size());
    const metric_options options = metric_options_of(settings);
    for (std::size_t i = 0; i < scratch.rows.size(); ++i)
        scratch.distances[i] = minkowski_distance(target_row, pool.row(scratch.rows[i]).data(), n, options);

    take_candidates(settings.x_multiple, scratch.distances, [&](std::size_t i) { return scratch.rows[i]; }, candidates);
    return true;
}

}  // namespace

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
