#include "engine/scheme_pass.h"

#include <algorithm>

namespace {

void put_outcome(std::size_t scheme, bool has_donors, const std::vector<double>& deviations, scheme_outcomes& outcomes) {
    outcomes.has_donors[scheme] = has_donors ? 1 : 0;
    std::copy(deviations.begin(), deviations.end(),
              outcomes.deviations.begin() + static_cast<std::ptrdiff_t>(scheme * deviations.size()));
}

// The deviations of parameters combined by `rule` from the donors' rows and
// records (their distances of 0 already given as 1e-12 where the mean ran).
void combine_into(const run_context& run, combination_rule rule, const double* own, scheme_workspace& workspace) {
    combine_parameters(rule, run.traits, run.parameters.parameter_count(), workspace.rows.data(), workspace.records,
                       workspace.target.combining, workspace.parameters);
    parameter_deviations(workspace.parameters, std::span<const double>(own + 1, workspace.parameters.size()),
                         workspace.deviations);
}

// Every scheme of vyber_donoru's donor rule, from one pass of it.
void screened_schemes(const run_context& run, const donor_pool& pool, const target_request& target,
                      std::span<const transfer_scheme> schemes, const double* own, scheme_workspace& workspace,
                      scheme_outcomes& outcomes) {
    bool passed = false;
    for (std::size_t s = 0; s < schemes.size(); ++s) {
        if (schemes[s].nearest_donors != 0) continue;
        if (!passed) {
            compute_target(run, transfer_scheme{}, pool, target, workspace.target, workspace.result);
            workspace.records = workspace.result.transfer_records;
            workspace.rows = workspace.target.donor_parameters;
            passed = true;
        }
        const bool has_donors = workspace.result.donor_count() > 0;
        if (schemes[s].combination == combination_rule::mean) {
            put_outcome(s, has_donors, workspace.result.deviations, outcomes);
            continue;
        }
        combine_into(run, schemes[s].combination, own, workspace);
        put_outcome(s, has_donors, workspace.deviations, outcomes);
    }
}

// Every scheme of the k nearest, from the nearest for the largest k.
void nearest_schemes(const run_context& run, const donor_pool& pool, const target_request& target,
                     std::span<const transfer_scheme> schemes, const double* own, scheme_workspace& workspace,
                     scheme_outcomes& outcomes) {
    int largest = 0;
    for (const transfer_scheme& scheme : schemes) largest = std::max(largest, scheme.nearest_donors);
    if (largest == 0) return;
    target_workspace& space = workspace.target;
    find_nearest(run.settings, pool.rows, pool.index, target.row, target.pool_row, largest, space.scratch,
                 space.nearest);
    int taken = 0;  // the k whose donors are in the workspace
    for (std::size_t s = 0; s < schemes.size(); ++s) {
        const int k = schemes[s].nearest_donors;
        if (k == 0) continue;
        if (k != taken) {
            take_nearest(space.nearest, k, workspace.chosen);
            workspace.records.clear();
            workspace.rows.clear();
            for (std::size_t j = 0; j < workspace.chosen.rows.size(); ++j) {
                const int row = workspace.chosen.rows[j];
                workspace.records.push_back({pool.rows.id(row), workspace.chosen.distances[j], 0.0});
                workspace.rows.push_back(pool.parameters_of(run, row, pool.rows.id(row)));
            }
            taken = k;
        }
        combine_into(run, schemes[s].combination, own, workspace);
        put_outcome(s, !workspace.records.empty(), workspace.deviations, outcomes);
    }
}

}  // namespace

void compute_target_schemes(const run_context& run, const donor_pool& pool, const target_request& target,
                            std::span<const transfer_scheme> schemes, scheme_workspace& workspace,
                            scheme_outcomes& outcomes) {
    const int c = run.parameters.parameter_count();
    outcomes.parameter_count = c;
    outcomes.has_donors.assign(schemes.size(), 0);
    outcomes.deviations.resize(schemes.size() * static_cast<std::size_t>(c));
    const double* own = target.pool_row >= 0 ? pool.parameters_of(run, target.pool_row, target.row[0])
                                             : run.parameters.row(target.row[0]).data();
    target_request screened = target;
    screened.deviations = true;
    screened_schemes(run, pool, screened, schemes, own, workspace, outcomes);
    nearest_schemes(run, pool, target, schemes, own, workspace, outcomes);
}
