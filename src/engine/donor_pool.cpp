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

// Looked up again only when the rows are other catchments than last time.
void find_parameter_rows(const run_context& run, donor_pool& pool) {
    const int rows = pool.rows.rows;
    bool same = pool.parameter_ids.size() == static_cast<std::size_t>(rows);
    for (int r = 0; same && r < rows; ++r) same = pool.parameter_ids[static_cast<std::size_t>(r)] == pool.rows.id(r);
    if (same) return;
    pool.parameter_ids.clear();
    pool.parameter_rows.clear();
    const std::unordered_map<double, int>& rows_of_id = run.parameters.row_of_id;
    for (int r = 0; r < rows; ++r) {
        const double id = pool.rows.id(r);
        const auto found = run.parameters.parameter_table == nullptr ? rows_of_id.end() : rows_of_id.find(id);
        pool.parameter_ids.push_back(id);
        pool.parameter_rows.push_back(found == rows_of_id.end() ? nullptr
                                                                : run.parameters.parameter_table->row(found->second).data());
    }
}

}  // namespace

void fill_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves,
                     donor_pool& pool) {
    pool.pool_rows.clear();
    pool.whole_table = catchment_table{};
    if (run.rules.ineligible_count() > 0) {
        pool.whole_table = std::move(combination_table);
        keep_eligible_rows(run.rules, pool);
    } else {
        pool.rows = std::move(combination_table);
    }
    pool.index = is_euclidean(run.settings) ? make_euclidean_index(pool.rows) : euclidean_index{};
    find_parameter_rows(run, pool);
    // Curves only where a method screens by them. The buffer keeps its size
    // from pool to pool: every value in use is written here. The curves lie
    // in the tree's order of the rows, then the rows outside the tree in
    // table order: the neighbours a target's candidates are lie side by side.
    pool.extremes.clear();
    pool.curve_slots.clear();
    if (curves == pool_curves::computed_once && find_method(run.settings.method) != nullptr && pool.rows.rows > 0) {
        const int rows = pool.rows.rows;
        const std::size_t needed = static_cast<std::size_t>(rows) * curve_stride;
        if (pool.curves.size() < needed) pool.curves.resize(needed);
        pool.curve_slots.assign(static_cast<std::size_t>(rows), -1);
        pool.extremes.resize(static_cast<std::size_t>(rows));
        int slot = 0;
        const auto add_curve = [&](int row) {
            pool.curve_slots[static_cast<std::size_t>(row)] = slot;
            double* curve = pool.curves.data() + static_cast<std::size_t>(slot++) * curve_stride;
            raw_curve(run.basis, pool.rows.row(row).data(), curve);
            pool.extremes[static_cast<std::size_t>(row)] = extremes_of(curve);
        };
        for (const int row : pool.index.rows) add_curve(row);
        for (int row = 0; row < rows; ++row)
            if (pool.curve_slots[static_cast<std::size_t>(row)] < 0) add_curve(row);
    }
}

donor_pool make_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves) {
    donor_pool pool;
    fill_donor_pool(run, std::move(combination_table), curves, pool);
    return pool;
}
