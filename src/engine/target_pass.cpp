/*
 * Leads one target from its row to its transferred parameters along one of two roads. With
 * nearest_donors above 0 the k nearest become candidates and donors at once; otherwise the
 * candidates are found, screened by their curves, and cut or replaced by a fallback before the
 * transfer. Donors and sources are positions among the candidates, so workspace.found,
 * candidate_ids and result.candidates must keep one common order. The steps append to the result,
 * so start_result has to run first.
 */
#include "engine/target_pass.h"

#include <cmath>

#include "donors/donor_cap.h"

namespace {

// Clearing keeps the vectors' capacity for the next target. minimum_distance is not reset here
// because take_candidate_ids sets it on both roads.
void start_result(const target_request& target, target_result& result) {
    result.id = target.row[0];
    result.candidates.clear();
    result.donors.clear();
    result.transfer_records.clear();
    result.parameters.clear();
    result.deviations.clear();
    result.curves.clear();
    result.screened = false;
    result.source = parameter_source::none;
}

// The candidates as records with a NaN score, in their order.
void unscored_candidates(const target_workspace& workspace, target_result& result) {
    // Relies on take_candidate_ids having run for the same list, since IDs and distances are
    // paired by position.
    for (std::size_t j = 0; j < workspace.found.rows.size(); ++j)
        result.candidates.push_back({workspace.candidate_ids[j], workspace.found.distances[j], std::nan("")});
}

void take_candidate_ids(const donor_pool& pool, target_workspace& workspace, target_result& result) {
    result.minimum_distance = workspace.found.minimum;
    workspace.candidate_ids.clear();
    for (const int row : workspace.found.rows) workspace.candidate_ids.push_back(pool.rows.id(row));
}

// The candidates' Andrews curves and their screening into result.donors.
void screen(const run_context& run, const donor_pool& pool, const target_request& target,
            target_workspace& workspace, target_result& result) {
    const candidate_list& found = workspace.found;
    const method_code method = run.settings.method;
    // The raw curves of the target and the candidates, from the pool where it
    // holds them, else computed straight into the table, where the scaling
    // then works in place.
    andrews_table& table = workspace.scaled;
    // The table gets its full size before any curve is added, because raw_curves may hold pointers
    // into it and a later resize would leave them dangling. With 4 candidates it needs 5 curves,
    // the target's included; a larger table from an earlier target is kept.
    const std::size_t curve_count = 1 + found.rows.size();
    if (table.values.size() < curve_count * curve_stride) table.values.resize(curve_count * curve_stride);
    workspace.raw_curves.clear();
    workspace.extremes.clear();
    const auto add_curve = [&](const double* row, int pool_row) {
        if (pool.has_curves() && pool_row >= 0) {
            workspace.raw_curves.push_back(pool.curve(pool_row));
            workspace.extremes.push_back(pool.extremes[static_cast<std::size_t>(pool_row)]);
            return;
        }
        // The number of curves added so far is the slot of this one, also when earlier ones came
        // from the pool. So a curve computed here already lies where its scaled form belongs.
        double* curve = table.curve(static_cast<int>(workspace.raw_curves.size()));
        raw_curve(run.basis, row, curve);
        workspace.raw_curves.push_back(curve);
        workspace.extremes.push_back(extremes_of(curve));
    };
    // The target goes first: it takes slot 0 and candidate j takes slot j + 1, which keep_curves
    // counts on.
    add_curve(target.row, target.pool_row);
    for (const int row : found.rows) add_curve(pool.rows.row(row).data(), row);
    const double limit = method == method_code::md ? run.settings.deviation_limit : run.settings.ce_limit;
    // When neither scores nor scaled curves are wanted, MD donors are decided from the raw curves
    // and the scaling is skipped. The table then holds no scaled curves, so a request for curves
    // must take the other branch.
    if (!target.scores && method == method_code::md && !target.curves) {
        md_donor_positions(workspace.raw_curves, workspace.extremes, limit, workspace.verdicts, result.donors);
        unscored_candidates(workspace, result);
    } else {
        scale_curves(workspace.raw_curves, workspace.extremes, table);
        screen_candidates(table, workspace.candidate_ids, found.distances, method, result.candidates);
        for (int j = 0; j < result.candidate_count(); ++j)
            if (is_donor(method, result.candidates[static_cast<std::size_t>(j)].score, limit))
                result.donors.push_back(j);
    }
}

// The catchments the parameters come from under the candidates' rule, as
// positions among the candidates: the donors, or every candidate for want of
// them, cut to the nearest max_darcu.
const std::vector<int>* screened_sources(const run_context& run, const target_request& target,
                                         target_workspace& workspace, target_result& result) {
    // The donors are cut before the test for emptiness, and the fallback gets the same limit, so
    // either list is ready for the transfer.
    const int max_donors = run.rules.settings.max_donors;
    keep_nearest(result.donors, result.candidates, max_donors);
    if (!result.donors.empty()) {
        result.source = parameter_source::donors;
        return &result.donors;
    }
    // With no donors and no fallback the empty list is returned and source stays none; the
    // transfer still runs, over no sources.
    if (!target.fallback_to_candidates || result.candidates.empty()) return &result.donors;
    result.source = parameter_source::candidates;
    // The fallback is filled with every position, 0, 1, 2 and so on, then cut. It lives in the
    // workspace, so the returned pointer outlasts this call but holds only until the next target.
    workspace.fallback.resize(result.candidates.size());
    for (std::size_t j = 0; j < workspace.fallback.size(); ++j) workspace.fallback[j] = static_cast<int>(j);
    keep_nearest(workspace.fallback, result.candidates, max_donors);
    return &workspace.fallback;
}

// The k nearest of the pool as the candidates, every one a donor.
void nearest_donors(const run_context& run, int k, const donor_pool& pool, const target_request& target,
                    target_workspace& workspace, target_result& result) {
    find_nearest(run.settings, pool.rows, pool.index, target.row, target.pool_row, k, workspace.scratch,
                 workspace.nearest);
    // The nearest are put into workspace.found, the list the other road fills too, so that
    // transfer can look up pool rows by candidate position on both.
    take_nearest(workspace.nearest, k, workspace.found);
    take_candidate_ids(pool, workspace, result);
    unscored_candidates(workspace, result);
    for (int j = 0; j < result.candidate_count(); ++j) result.donors.push_back(j);
    if (!result.donors.empty()) result.source = parameter_source::donors;
}

// The parameters from the sources (positions among the candidates) by the
// scheme's combination rule, and their deviations where asked for.
void transfer(const run_context& run, combination_rule rule, const donor_pool& pool, const target_request& target,
              const std::vector<int>& used, target_workspace& workspace, target_result& result) {
    // Records and parameter pointers are added in step, so entry i of both belongs to the same
    // source. prepare_donors in the scheme pass reads this pairing again after compute_target
    // returns.
    workspace.donor_parameters.clear();
    for (const int j : used) {
        const screening_record& record = result.candidates[static_cast<std::size_t>(j)];
        result.transfer_records.push_back(record);
        workspace.donor_parameters.push_back(
            pool.parameters_of(run, workspace.found.rows[static_cast<std::size_t>(j)], record.id));
    }
    combine_parameters(rule, run.traits, run.parameters.parameter_count(),
                       workspace.donor_parameters.data(), result.transfer_records, workspace.combining,
                       result.parameters);
    if (!target.deviations) return;
    // A target of the pool takes its calibrated values through the pool, one outside it from the
    // run's table by ID. Both rows begin with the ID, hence own + 1.
    const double* own = target.pool_row >= 0 ? pool.parameters_of(run, target.pool_row, result.id)
                                             : run.parameters.row(result.id).data();
    parameter_deviations(result.parameters, std::span<const double>(own + 1, result.parameters.size()),
                         result.deviations);
}

// The target's curve, then those of the catchments its parameters came from.
void keep_curves(const std::vector<int>& used, const target_workspace& workspace, target_result& result) {
    const andrews_table& table = workspace.scaled;
    const double* scaled_target = table.curve(0);
    // Only curve_points values of each curve are copied, though the curves lie curve_stride apart
    // in the table, so result.curves is packed without gaps.
    result.curves.insert(result.curves.end(), scaled_target, scaled_target + curve_points);
    for (const int j : used) {
        // Slot 0 is the target's, so candidate 2 has its curve in slot 3.
        const double* curve = table.curve(j + 1);
        result.curves.insert(result.curves.end(), curve, curve + curve_points);
    }
}

}  // namespace

void compute_target(const run_context& run, const donor_pool& pool, const target_request& target,
                    target_workspace& workspace, target_result& result) {
    compute_target(run, run.scheme, pool, target, workspace, result);
}

void compute_target(const run_context& run, const transfer_scheme& scheme, const donor_pool& pool,
                    const target_request& target, target_workspace& workspace, target_result& result) {
    start_result(target, result);
    if (scheme.nearest_donors > 0) {
        nearest_donors(run, scheme.nearest_donors, pool, target, workspace, result);
        transfer(run, scheme.combination, pool, target, result.donors, workspace, result);
        return;
    }

    find_candidates(run.settings, pool.rows, pool.index, target.row, target.pool_row, workspace.scratch,
                    workspace.found);
    take_candidate_ids(pool, workspace, result);
    // Without a method the candidates are listed but nothing is transferred: parameters and
    // deviations stay empty rather than NaN, and the scheme pass tells this case by their size.
    if (find_method(run.settings.method) == nullptr) {
        unscored_candidates(workspace, result);
        return;
    }
    result.screened = true;
    screen(run, pool, target, workspace, result);
    // `used` refers to result.donors or workspace.fallback, so neither may change until the
    // transfer and the curves are done.
    const std::vector<int>& used = *screened_sources(run, target, workspace, result);
    transfer(run, scheme.combination, pool, target, used, workspace, result);
    if (target.curves) keep_curves(used, workspace, result);
}
