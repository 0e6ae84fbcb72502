#pragma once

#include <vector>

#include "scoring/combination_score.h"

// A combination's score on each fold of a cross-validation: over the targets
// of the other folds (the training targets, on which a search would choose
// it) and over the fold's own (the held-out targets, on which the choice is
// judged). Each is the score of summarise_combination over those targets
// alone, to the bit, with the count of its targets and of those without
// donors that the ranking's ties take; the rest of a summary is not formed,
// since a search forms these for every combination.

struct fold_scores {
    std::vector<subset_score> training;  // per fold
    std::vector<subset_score> held_out;  // per fold
};

// Space reused from call to call.
struct fold_scratch {
    std::vector<std::vector<double>> finite;  // per fold, one parameter's finite deviations
    std::vector<double> values;
};

// folds[t] is target t's fold (0 .. fold_count - 1), as target_folds gives it.
void score_folds(const target_outcomes& outcomes, const std::vector<int>& folds, int fold_count,
                 fold_scratch& scratch, fold_scores& scores);
