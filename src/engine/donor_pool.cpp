#include "engine/donor_pool.h"

#include "donors/candidate_search.h"

donor_pool make_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves) {
    donor_pool pool;
    pool.rows = std::move(combination_table);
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
