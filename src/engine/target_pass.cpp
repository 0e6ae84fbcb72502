#include "engine/target_pass.h"

#include <cmath>

#include "donors/donor_cap.h"

void compute_target(const run_context& run, const donor_pool& pool, const target_request& target,
                    target_workspace& workspace, target_result& result) {
    result.id = target.row[0];
    result.candidates.clear();
    result.donors.clear();
    result.transfer_records.clear();
    result.parameters.clear();
    result.deviations.clear();
    result.curves.clear();
    result.screened = false;
    result.source = parameter_source::none;

    candidate_list& found = workspace.found;
    find_candidates(run.settings, pool.rows, pool.index, target.row, target.pool_row, workspace.scratch, found);
    result.minimum_distance = found.minimum;
    workspace.candidate_ids.clear();
    for (const int row : found.rows) workspace.candidate_ids.push_back(pool.rows.id(row));

    const method_code method = run.settings.method;
    if (find_method(method) == nullptr) {
        for (std::size_t j = 0; j < found.rows.size(); ++j)
            result.candidates.push_back({workspace.candidate_ids[j], found.distances[j], std::nan("")});
        return;
    }
    result.screened = true;

    // The raw curves of the target and the candidates, from the pool where it
    // holds them, else computed straight into the table, where the scaling
    // then works in place.
    andrews_table& table = workspace.scaled;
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
        double* curve = table.curve(static_cast<int>(workspace.raw_curves.size()));
        raw_curve(run.basis, row, curve);
        workspace.raw_curves.push_back(curve);
        workspace.extremes.push_back(extremes_of(curve));
    };
    add_curve(target.row, target.pool_row);
    for (const int row : found.rows) add_curve(pool.rows.row(row).data(), row);
    const double limit = method == method_code::md ? run.settings.deviation_limit : run.settings.ce_limit;
    if (!target.scores && method == method_code::md && !target.curves) {
        md_donor_positions(workspace.raw_curves, workspace.extremes, limit, workspace.verdicts, result.donors);
        for (std::size_t j = 0; j < found.rows.size(); ++j)
            result.candidates.push_back({workspace.candidate_ids[j], found.distances[j], std::nan("")});
    } else {
        scale_curves(workspace.raw_curves, workspace.extremes, table);
        screen_candidates(table, workspace.candidate_ids, found.distances, method, result.candidates);
        for (int j = 0; j < result.candidate_count(); ++j)
            if (is_donor(method, result.candidates[static_cast<std::size_t>(j)].score, limit))
                result.donors.push_back(j);
    }

    // The catchments the parameters come from, as positions among the
    // candidates: the donors, or every candidate for want of them, cut to
    // the nearest max_darcu.
    const int max_donors = run.rules.settings.max_donors;
    const std::vector<int>* used = &result.donors;
    keep_nearest(result.donors, result.candidates, max_donors);
    if (!result.donors.empty()) {
        result.source = parameter_source::donors;
    } else if (target.fallback_to_candidates && !result.candidates.empty()) {
        result.source = parameter_source::candidates;
        workspace.fallback.resize(result.candidates.size());
        for (std::size_t j = 0; j < workspace.fallback.size(); ++j) workspace.fallback[j] = static_cast<int>(j);
        keep_nearest(workspace.fallback, result.candidates, max_donors);
        used = &workspace.fallback;
    }
    workspace.donor_parameters.clear();
    for (const int j : *used) {
        const screening_record& record = result.candidates[static_cast<std::size_t>(j)];
        result.transfer_records.push_back(record);
        workspace.donor_parameters.push_back(pool.parameters_of(run, found.rows[static_cast<std::size_t>(j)], record.id));
    }
    weighted_mean(run.parameters.parameter_count(), workspace.donor_parameters.data(), result.transfer_records,
                  result.parameters);
    if (target.deviations) {
        const double* own = target.pool_row >= 0 ? pool.parameters_of(run, target.pool_row, result.id)
                                                 : run.parameters.row(result.id).data();
        parameter_deviations(result.parameters, std::span<const double>(own + 1, result.parameters.size()),
                             result.deviations);
    }

    if (target.curves) {
        // The target's curve, then those of the catchments its parameters came from.
        const double* scaled_target = table.curve(0);
        result.curves.insert(result.curves.end(), scaled_target, scaled_target + curve_points);
        for (const int j : *used) {
            const double* curve = table.curve(j + 1);
            result.curves.insert(result.curves.end(), curve, curve + curve_points);
        }
    }
}
