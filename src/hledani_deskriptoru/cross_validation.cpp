/*
 * Keeps, for each fold, the combination that ranks first on the other folds' targets, then joins
 * the folds' held-out outcomes into one summary. start_fold_selection has to come before the
 * observer's first call, because the observer reads fold_of and fold_count outside the lock. The
 * observer changes the shared choices under the mutex, while cross_validate reads them without it
 * and so belongs after the search has ended.
 */
#include "hledani_deskriptoru/cross_validation.h"

#include <algorithm>

#include "ranking/ranking.h"
#include "scoring/target_folds.h"

void start_fold_selection(fold_selection& selection, int targets, int folds) {
    selection.fold_count = folds;
    selection.fold_of = target_folds(targets, folds);
    selection.choices.assign(static_cast<std::size_t>(folds), fold_choice{});
}

combination_observer fold_observer(fold_selection& selection) {
    // The selection is captured by reference, so it must outlive the observer and stay at its
    // address.
    return [&selection](const combination_result& result, const target_outcomes& outcomes) {
        // The scores are formed outside the lock, in buffers of this call:
        // once per combination, not per target, and no thread_local, whose
        // destructors at a worker's end free into the wrong heap under
        // MinGW-w64 (the Windows build crashed there).
        fold_scratch scratch;
        fold_scores scores;
        score_folds(outcomes, selection.fold_of, selection.fold_count, scratch, scores);
        combination_result training;
        training.number = result.number;
        training.scheme_index = result.scheme_index;
        const std::lock_guard lock(selection.mutex);
        for (std::size_t k = 0; k < selection.choices.size(); ++k) {
            fold_choice& choice = selection.choices[k];
            training.targets = scores.training[k].targets;
            training.without_donors = scores.training[k].without_donors;
            training.score = scores.training[k].score;
            // A fold whose number is still 0 takes the first combination whatever its score.
            // Columns and scheme are copied below only on a win, which spares the losing
            // combinations a vector copy under the lock.
            if (choice.training.number != 0 && !ranks_before(training, choice.training)) continue;
            choice.training = training;
            choice.training.columns = result.columns;
            choice.training.scheme = result.scheme;
            choice.held_out = scores.held_out[k];
        }
    };
}

cross_validated cross_validate(const search_context& context, const fold_selection& selection, int workers) {
    cross_validated validated;
    validated.fold_count = selection.fold_count;
    validated.choices = selection.choices;
    validated.fold_of = selection.fold_of;

    // Each combination chosen once, however many folds chose it.
    std::vector<set_scheme> sets;
    std::vector<std::size_t> set_of_fold;
    for (const fold_choice& choice : validated.choices) {
        const set_scheme chosen = set_scheme_of(context, choice.training);
        const auto found = std::find_if(sets.begin(), sets.end(), [&](const set_scheme& set) {
            return set.columns == chosen.columns && set.scheme == chosen.scheme;
        });
        // For a new set, found is the end, so the difference is the index push_back is about to
        // give it; the order matters, as push_back may invalidate found. Choices A, B, A give sets
        // A, B and indices 0, 1, 0.
        set_of_fold.push_back(static_cast<std::size_t>(found - sets.begin()));
        if (found == sets.end()) sets.push_back(chosen);
    }
    const std::vector<target_outcomes> outcomes = combination_outcomes(context, sets, workers);

    const int c = context.run.parameters.parameter_count();
    const std::size_t width = static_cast<std::size_t>(c);
    validated.outcomes.clear(c);
    for (std::size_t t = 0; t < validated.fold_of.size(); ++t) {
        const target_outcomes& chosen = outcomes[set_of_fold[static_cast<std::size_t>(validated.fold_of[t])]];
        validated.outcomes.has_donors.push_back(chosen.has_donors[t]);
        // Deviations lie target after target, c to each: with c = 3, target 2 owns elements 6 to
        // 8.
        const auto first = chosen.deviations.begin() + static_cast<std::ptrdiff_t>(t * width);
        validated.outcomes.deviations.insert(validated.outcomes.deviations.end(), first,
                                             first + static_cast<std::ptrdiff_t>(width));
    }
    std::vector<double> values;
    summarise_combination(validated.outcomes, values, validated.summary);
    return validated;
}
