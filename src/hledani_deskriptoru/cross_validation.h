#pragma once

#include <mutex>
#include <vector>

#include "hledani_deskriptoru/combination_search.h"
#include "ranking/combination_results.h"
#include "scoring/fold_scores.h"

// --krizove K: how good "search, then use the best" is on targets the search
// did not choose on. The scored targets fall into K folds (scoring/
// target_folds.h); for each fold the combination ranked first on the other
// folds' targets (the training targets, ties as in the ranking) is scored on
// the fold's own. A combination's leave-one-out outcomes do not depend on the
// folds (its donors are every other eligible catchment whatever the fold), so
// one search gives every fold's choice: each combination's outcomes, while
// the search has them, are scored on each fold's training and held-out
// targets, and only each fold's best so far is kept.

// One fold's choice: the combination (number and columns) with its figures
// over the fold's training targets, and its score over the fold's targets.
struct fold_choice {
    combination_result training;  // number, columns, targets, without_donors, score
    subset_score held_out;
};

// What the search gathers for the folds, from its worker threads.
struct fold_selection {
    int fold_count = 0;
    std::vector<int> fold_of;          // per scored target, in target order
    std::vector<fold_choice> choices;  // per fold; number 0 before any combination
    std::mutex mutex;
};

// A selection over `targets` scored targets in `folds` folds, and the
// observer (search_context::observe) that feeds it.
void start_fold_selection(fold_selection& selection, int targets, int folds);
combination_observer fold_observer(fold_selection& selection);

// The cross-validated scheme once the search is done: each scored target's
// outcome (in target order) from the combination chosen without its fold,
// computed again for the few combinations chosen, and its summary, the
// cross-validated score.
struct cross_validated {
    int fold_count = 0;
    std::vector<fold_choice> choices;
    std::vector<int> fold_of;
    target_outcomes outcomes;
    combination_summary summary;
};
cross_validated cross_validate(const search_context& context, const fold_selection& selection, int workers);

// The name of the scheme in the comparison.
inline constexpr char cross_validated_scheme[] = "krizova_validace";
