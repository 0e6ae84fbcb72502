#pragma once

#include <optional>
#include <vector>

#include "hledani_deskriptoru/combination_search.h"
#include "hledani_deskriptoru/forward_selection.h"
#include "hledani_deskriptoru/search_settings.h"
#include "ranking/combination_results.h"
#include "ranking/comparison.h"
#include "ranking/gauged_catchments.h"
#include "scoring/parameter_spread.h"
#include "working_folder/working_folder_stages.h"

// --srovnani in a search: the baselines and the bootstrap of
// vyhodnoceni_kombinaci (ranking/comparison.h), over the same targets and
// by the same rules. The search keeps nothing per target, so the outcomes of
// the few combinations resampled are computed again once they are known:
// the 20 best of --vsechny after the ranking (whole, or in the merge of a
// sliced search), each step's set of --postupne as it is weighed. Every
// combination of a search has the same targets, so all are paired.

// The gauged catchments as the baselines and the spreads take them: the
// calibrated parameters, and per row of them whether the donor rules (per row
// of the descriptor table) allow the catchment as a donor and count it as a
// target, and with --souradnice its coordinates (stops for a column beyond
// the descriptor table).
gauged_catchments search_gauged_catchments(const catchment_tables& tables, const donor_rules& rules,
                                           const std::optional<column_list>& coordinates);

// --vsechny: the comparison of the combinations in `order` (best first), as
// the evaluation makes it: the intervals and shares of the best 20 and the
// baselines over their targets, and of the further schemes over the same
// targets (the cross-validated choice) as further rows.
void compare_best_combinations(const search_settings& settings, const std::vector<std::size_t>& order,
                               run_evaluation& evaluation, const std::vector<further_scheme>& further = {});

// The transfer the comparison recommends (ranking/recommendation.h): the
// combination `best` with its scheme, judged by the row validated_row where
// the comparison has it, or spatial proximity at its cross-validated choice.
void recommend_transfer(const search_settings& settings, const combination_result& best,
                        const std::string& validated_row, run_evaluation& evaluation);

// A set's scored targets' outcomes under the search's measure, and in
// percent of the calibrated value where the search ranks by the spread
// (empty otherwise): a further scheme of the comparison.
struct set_outcomes {
    target_outcomes ranked;
    target_outcomes percent;
};
set_outcomes outcomes_of_set(const search_settings& settings, const set_scheme& set);

// --postupne: the resample scores of each step's set as the selection weighs
// it (forward_selection's weigh), and the share of resamples in which it
// scores lower than the set of the step before (its share_better, from the
// second step on).
struct forward_bootstrap {
    const search_settings* settings = nullptr;
    std::vector<std::vector<double>> scores;  // per step weighed, the steps taken first
};
void weigh_step(forward_bootstrap& bootstrap, forward_step& step);

// Once the selection ended, with the steps' sets first in the evaluation's
// combinations (in step order): their intervals, the share of resamples in
// which the last step's set, the best, scores lower than each other step's
// (podil_lepsi_1), and the baselines over the targets.
void compare_forward_steps(const forward_bootstrap& bootstrap, std::size_t steps, run_evaluation& evaluation);
