/*
 * Works out one target's deviations under a list of schemes in two passes over the pool, one for
 * the schemes with nearest_donors 0 and one for those that ask for k nearest. Each pass gathers
 * its donors once, has prepare_donors fill the shared combining.prepared, then writes a row of
 * outcomes per scheme. The second pass overwrites the records, ranks, rules and prepared donors of
 * the first, so the passes cannot be interleaved. They write different rows of outcomes, which
 * compute_target_schemes sizes beforehand.
 */
#include "engine/scheme_pass.h"

#include <algorithm>
#include <cmath>

namespace {

// The deviations form one flat table, a row per scheme: with 3 parameters, scheme 2 fills
// positions 6 to 8. The offset comes from deviations.size(), so it must equal the parameter count.
void put_outcome(std::size_t scheme, bool has_donors, const std::vector<double>& deviations, scheme_outcomes& outcomes) {
    outcomes.has_donors[scheme] = has_donors ? 1 : 0;
    std::copy(deviations.begin(), deviations.end(),
              outcomes.deviations.begin() + static_cast<std::ptrdiff_t>(scheme * deviations.size()));
}

// The rules of the schemes of one donor rule (nearest_donors 0: the
// candidates'; else any k nearest), each once.
void rules_of(std::span<const transfer_scheme> schemes, bool nearest, std::vector<combination_rule>& rules) {
    rules.clear();
    for (const transfer_scheme& scheme : schemes)
        if ((scheme.nearest_donors > 0) == nearest &&
            std::find(rules.begin(), rules.end(), scheme.combination) == rules.end())
            rules.push_back(scheme.combination);
}

// The deviations of the prepared donors ranked below k, combined by `rule`.
void combine_into(const run_context& run, combination_rule rule, int k, const double* own,
                  scheme_workspace& workspace) {
    // Works only after prepare_donors has filled scratch.prepared with this rule among its rules.
    // The first element of `own` is the ID, so the parameters start one further on.
    combination_scratch& scratch = workspace.target.combining;
    combine_prepared(rule, run.traits, scratch.prepared, k, scratch, workspace.parameters);
    parameter_deviations(workspace.parameters, std::span<const double>(own + 1, workspace.parameters.size()),
                         workspace.deviations);
}

// Every scheme of vyber_donoru's donor rule, from one pass of it.
void screened_schemes(const run_context& run, const donor_pool& pool, const target_request& target,
                      std::span<const transfer_scheme> schemes, const double* own, scheme_workspace& workspace,
                      scheme_outcomes& outcomes) {
    rules_of(schemes, false, workspace.rules);
    if (workspace.rules.empty()) return;
    target_result& result = workspace.result;
    // The result of this default scheme also serves the mean schemes below, so its defaults have
    // to remain the candidates' rule and the mean.
    compute_target(run, transfer_scheme{}, pool, target, workspace.target, result);
    const int c = run.parameters.parameter_count();
    // Without a method nothing is screened nor transferred.
    if (result.deviations.size() != static_cast<std::size_t>(c)) result.deviations.assign(static_cast<std::size_t>(c), std::nan(""));
    workspace.records = result.transfer_records;
    // Every donor gets rank 0, so the k of 1 given to combine_into below keeps them all (0 < 1).
    workspace.ranks.assign(workspace.records.size(), 0);
    prepare_donors(run.traits, c, workspace.target.donor_parameters.data(), workspace.records, workspace.ranks,
                   workspace.rules, workspace.target.combining.prepared);
    const bool has_donors = result.donor_count() > 0;
    for (std::size_t s = 0; s < schemes.size(); ++s) {
        if (schemes[s].nearest_donors != 0) continue;
        // compute_target has already combined by the mean; its deviations are taken as they are.
        if (schemes[s].combination == combination_rule::mean) {
            put_outcome(s, has_donors, result.deviations, outcomes);
            continue;
        }
        combine_into(run, schemes[s].combination, 1, own, workspace);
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
    rules_of(schemes, true, workspace.rules);
    target_workspace& space = workspace.target;
    // One search for the largest k is enough, since a smaller k just leaves out the higher ranks.
    find_nearest(run.settings, pool.rows, pool.index, target.row, target.pool_row, largest, space.scratch,
                 space.nearest);
    // The nearest in pool order, each with its rank among them.
    workspace.records.clear();
    workspace.rows.clear();
    workspace.ranks.clear();
    // A position is the rank by distance, while by_row lists positions in pool order. With rows
    // {7, 2, 5} from the nearest on, by_row is {1, 2, 0}: the records hold rows 2, 5, 7 with ranks
    // 1, 2, 0, and k = 2 combines rows 2 and 7.
    for (const int position : space.nearest.by_row) {
        const int row = space.nearest.rows[static_cast<std::size_t>(position)];
        workspace.records.push_back({pool.rows.id(row), space.nearest.distances[static_cast<std::size_t>(position)], 0.0});
        workspace.rows.push_back(pool.parameters_of(run, row, pool.rows.id(row)));
        workspace.ranks.push_back(position);
    }
    prepare_donors(run.traits, run.parameters.parameter_count(), workspace.rows.data(), workspace.records,
                   workspace.ranks, workspace.rules, space.combining.prepared);
    for (std::size_t s = 0; s < schemes.size(); ++s) {
        const int k = schemes[s].nearest_donors;
        if (k == 0) continue;
        combine_into(run, schemes[s].combination, k, own, workspace);
        // A pool with fewer than k catchments still gives donors: k = 5 with 3 found counts as
        // having them, with 0 found it does not.
        put_outcome(s, std::min(k, static_cast<int>(workspace.records.size())) > 0, workspace.deviations, outcomes);
    }
}

}  // namespace

void compute_target_schemes(const run_context& run, const donor_pool& pool, const target_request& target,
                            std::span<const transfer_scheme> schemes, scheme_workspace& workspace,
                            scheme_outcomes& outcomes) {
    const int c = run.parameters.parameter_count();
    outcomes.parameter_count = c;
    outcomes.has_donors.assign(schemes.size(), 0);
    // Resizing keeps old values of an earlier target; the passes overwrite them scheme by scheme.
    outcomes.deviations.resize(schemes.size() * static_cast<std::size_t>(c));
    const double* own = target.pool_row >= 0 ? pool.parameters_of(run, target.pool_row, target.row[0])
                                             : run.parameters.row(target.row[0]).data();
    // The screened pass reads result.deviations, so they are switched on in a copy of the request.
    // The nearest pass forms its own in combine_into and takes the request unchanged.
    target_request screened = target;
    screened.deviations = true;
    screened_schemes(run, pool, screened, schemes, own, workspace, outcomes);
    nearest_schemes(run, pool, target, schemes, own, workspace, outcomes);
}
