#include "engine/donor_pool.h"

#include <algorithm>

#include "donors/candidate_search.h"

namespace {

// The rows the rules allow as donors, in table order.
void keep_eligible_rows(const donor_rules& rules, donor_pool& pool) {
    const catchment_table& whole = pool.whole_table;
    pool.rows = catchment_table(whole.rows - rules.ineligible_count(), whole.width);
    pool.pool_rows.assign(static_cast<std::size_t>(whole.rows), -1);
    int kept = 0;
    for (int r = 0; r < whole.rows; ++r) {
        if (!rules.is_eligible(r)) continue;
        std::copy(whole.row(r).begin(), whole.row(r).end(), pool.rows.row(kept).begin());
        pool.pool_rows[static_cast<std::size_t>(r)] = kept++;
    }
}

}  // namespace

donor_pool make_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves) {
    donor_pool pool;
    if (run.rules.ineligible_count() > 0) {
        pool.whole_table = std::move(combination_table);
        keep_eligible_rows(run.rules, pool);
    } else {
        pool.rows = std::move(combination_table);
    }
    // Curves only where a method screens by them.
    if (curves == pool_curves::computed_once && find_method(run.settings.method) != nullptr && pool.rows.rows > 0) {
        pool.curves.resize(static_cast<std::size_t>(pool.rows.rows) * curve_stride);
        pool.extremes.reserve(static_cast<std::size_t>(pool.rows.rows));
        for (int r = 0; r < pool.rows.rows; ++r) {
            double* curve = pool.curves.data() + static_cast<std::size_t>(r) * curve_stride;
            raw_curve(run.basis, pool.rows.row(r).data(), curve);
            pool.extremes.push_back(extremes_of(curve));
        }
    }
    if (is_euclidean(run.settings)) pool.index = make_euclidean_index(pool.rows);
    return pool;
}
