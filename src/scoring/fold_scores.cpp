/*
 * Scores one combination on every fold of a cross-validation. The targets and those without donors
 * are counted per fold first, because each median takes its failures from these counts. Then,
 * parameter by parameter, the finite deviations are split by fold: a fold's own list gives its
 * held-out median, the joined lists of the others its training median.
 */
#include "scoring/fold_scores.h"

#include <cmath>
#include <limits>

namespace {

// The counts of targets and of targets without donors, per fold; the
// training sets' are the totals less the fold's.
void count_targets(const target_outcomes& outcomes, const std::vector<int>& folds, fold_scores& scores) {
    subset_score all;
    for (std::size_t t = 0; t < outcomes.has_donors.size(); ++t) {
        subset_score& held_out = scores.held_out[static_cast<std::size_t>(folds[t])];
        ++held_out.targets;
        ++all.targets;
        if (outcomes.has_donors[t] == 0) {
            ++held_out.without_donors;
            ++all.without_donors;
        }
    }
    // With 10 targets, 3 of them in fold 0, fold 0 trains on 7. Both vectors must already have one
    // entry per fold.
    for (std::size_t k = 0; k < scores.held_out.size(); ++k) {
        scores.training[k].targets = all.targets - scores.held_out[k].targets;
        scores.training[k].without_donors = all.without_donors - scores.held_out[k].without_donors;
    }
}

}  // namespace

void score_folds(const target_outcomes& outcomes, const std::vector<int>& folds, int fold_count,
                 fold_scratch& scratch, fold_scores& scores) {
    const std::size_t k_count = static_cast<std::size_t>(fold_count);
    const std::size_t c = static_cast<std::size_t>(outcomes.parameter_count);
    const std::size_t targets = outcomes.has_donors.size();
    // Assigned, not resized: count_targets increments the held-out counts, so those of an earlier
    // call must be gone.
    scores.training.assign(k_count, subset_score{});
    scores.held_out.assign(k_count, subset_score{});
    count_targets(outcomes, folds, scores);
    scratch.finite.resize(k_count);

    // The sums of the per-parameter medians, in parameter order from 0.0, as
    // summarise_combination adds them.
    std::vector<double> training_sum(k_count, 0.0);
    std::vector<double> held_out_sum(k_count, 0.0);
    std::vector<double>& values = scratch.values;
    for (std::size_t h = 0; h < c; ++h) {
        for (std::vector<double>& finite : scratch.finite) finite.clear();
        for (std::size_t t = 0; t < targets; ++t) {
            const double value = outcomes.deviations[t * c + h];
            // A target without donors comes back as a failure in the medians; one with donors is
            // left out of this parameter alone.
            if (std::isfinite(value)) scratch.finite[static_cast<std::size_t>(folds[t])].push_back(value);
        }
        for (std::size_t k = 0; k < k_count; ++k) {
            values.clear();
            for (std::size_t j = 0; j < k_count; ++j)
                if (j != k) values.insert(values.end(), scratch.finite[j].begin(), scratch.finite[j].end());
            // With a single fold nothing is joined and no failure is left to count, so the median
            // is NaN, and so is the training score.
            training_sum[k] += median_with_failures(values, scores.training[k].without_donors);
        }
        // Last: the selection reorders the fold's values, which the training sets above copied.
        for (std::size_t k = 0; k < k_count; ++k)
            held_out_sum[k] += median_with_failures(scratch.finite[k], scores.held_out[k].without_donors);
    }
    for (std::size_t k = 0; k < k_count; ++k) {
        const double parameters = static_cast<double>(c);
        // One infinite median makes the whole score infinite, and one NaN median makes it NaN.
        scores.training[k].score = c == 0 ? std::numeric_limits<double>::quiet_NaN() : training_sum[k] / parameters;
        scores.held_out[k].score = c == 0 ? std::numeric_limits<double>::quiet_NaN() : held_out_sum[k] / parameters;
    }
}
