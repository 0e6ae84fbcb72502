/*
 * Computes every row of the pool's table as a target and stores what the transfer gave it, then
 * turns the stored rows into one fitted interval per parameter. The workers run only in the first
 * step; the fitting reads their results in table order once the pass has ended. A target that does
 * not count in scores is computed all the same, but neither its errors nor its distance enter the
 * summary.
 */
#include "prenos_parametru/leave_one_out_errors.h"

#include <cmath>

#include "engine/target_pass.h"
#include "workers/target_pipeline.h"

namespace {

// The transferred parameters of every row of the pool's table, a row of NaN
// where the target received none, and the smallest distance of every row.
struct pass_results {
    // Laid out row after row: with 4 parameters, parameter 2 of target 3 (both from 0) is entry 3
    // * 4 + 2 = 14.
    std::vector<double> parameters;
    std::vector<double> minimum_distances;
};

pass_results leave_one_out_parameters(const run_context& run, const donor_pool& pool, bool fallback, int workers) {
    const std::size_t c = static_cast<std::size_t>(run.parameters.parameter_count());
    const int targets = pool.table_row_count();
    // Both arrays get their full size before the workers start, since growing them during the pass
    // would move the memory that other workers write to.
    pass_results results{std::vector<double>(static_cast<std::size_t>(targets) * c),
                         std::vector<double>(static_cast<std::size_t>(targets))};
    run_targets_in_order(targets, workers, [&](int target, target_workspace& workspace) {
        const target_request request{pool.table_row(target), pool.pool_row_of(target), false, false, fallback};
        compute_target(run, pool, request, workspace, workspace.result);
        // Each target fills its own row: no two workers touch the same one.
        std::copy(workspace.result.parameters.begin(), workspace.result.parameters.end(),
                  results.parameters.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(target) * c));
        results.minimum_distances[static_cast<std::size_t>(target)] = workspace.result.minimum_distance;
        // The results leave through the arrays above, so the pipeline is handed an empty output.
        return target_output{};
    });
    return results;
}

// The logarithmic scale where every possible donor's calibrated value is above 0.
error_scale scale_of(const run_context& run, const donor_pool& pool, int parameter) {
    // Written as a negated "above 0" so that a NaN fails it too: a single zero, negative or NaN
    // value among the possible donors makes the whole parameter additive.
    for (int r = 0; r < pool.rows.rows; ++r)
        if (!(run.parameters.row(pool.rows.id(r))[static_cast<std::size_t>(parameter) + 1] > 0.0))
            return error_scale::additive;
    return error_scale::logarithmic;
}

}  // namespace

leave_one_out_summary leave_one_out_intervals(const run_context& run, const donor_pool& pool,
                                              bool fallback_to_candidates, double level,
                                              const std::vector<double>& range_miss, int workers) {
    const int c = run.parameters.parameter_count();
    const pass_results pass = leave_one_out_parameters(run, pool, fallback_to_candidates, workers);
    const std::vector<double>& transferred = pass.parameters;
    leave_one_out_summary summary{{level, {}}, {}};
    prediction_intervals& intervals = summary.intervals;
    std::vector<double> errors;
    for (int h = 0; h < c; ++h) {
        const error_scale scale = scale_of(run, pool, h);
        errors.clear();
        for (int target = 0; target < pool.table_row_count(); ++target) {
            if (!run.rules.is_scored(target)) continue;
            const double id = pool.table_row(target)[0];
            const double calibrated = run.parameters.row(id)[static_cast<std::size_t>(h) + 1];
            const double error = transfer_error(scale, calibrated, transferred[static_cast<std::size_t>(target * c + h)]);
            // Drops targets that received no parameters, whose NaN carries into the error. It also
            // drops a calibrated value not above 0 on the logarithmic scale, which can occur
            // because scale_of looks only at the possible donors. The error count may therefore
            // differ between parameters.
            if (std::isfinite(error)) errors.push_back(error);
        }
        intervals.parameters.push_back(fit_interval(scale, errors, level, range_miss[static_cast<std::size_t>(h)]));
    }
    for (int target = 0; target < pool.table_row_count(); ++target) {
        const double distance = pass.minimum_distances[static_cast<std::size_t>(target)];
        if (run.rules.is_scored(target) && std::isfinite(distance)) summary.nearest_distances.push_back(distance);
    }
    return summary;
}
