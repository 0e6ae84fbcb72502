/*
 * Weighs the best-ranked combinations against baselines computed over the same targets, with
 * bootstrap resamples to show how firm the differences are. compare_best_targets drives the work:
 * it checks rank 1's outcomes, builds the baselines, resamples the best combinations, lets
 * comparison_of assemble the rows, then fills in intervals and shares and lastly the map. Two
 * measures run side by side, percent of the calibrated value and percent of the parameter's
 * spread; a non-null rescaling makes the spread the ranking's measure and percent the other.
 * Outcomes, resample scores and rows are matched by position, so their order must stay in step
 * across these functions.
 */
#include "ranking/comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/run_stop.h"
#include "ranking/proximity_choice.h"
#include "scoring/baselines.h"
#include "scoring/verdict.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

}  // namespace

target_outcomes outcomes_in_spread(const comparison_inputs& inputs, std::span<const int> target_rows,
                                   const target_outcomes& percent) {
    const catchment_table& table = inputs.gauged->parameters;
    const std::vector<parameter_spread>& spreads = *inputs.spreads;
    // A full copy, so that all but the deviations carries over unchanged.
    target_outcomes spread = percent;
    const std::size_t c = static_cast<std::size_t>(percent.parameter_count);
    // The second bound keeps outcomes that hold fewer targets than target_rows from being read
    // past their end.
    for (std::size_t t = 0; t < target_rows.size() && t < percent.has_donors.size(); ++t) {
        const const_catchment_row own = table.row(target_rows[t]);
        for (std::size_t h = 0; h < c; ++h) {
            // Deviations lie flat, target by target: with 3 parameters, parameter 1 of target 2 is
            // at 2 * 3 + 1 = 7. Its calibrated value sits one place further on in the table row,
            // at own[2], while its spread is spreads[1].
            double& deviation = spread.deviations[t * c + h];
            deviation = scaled_deviation(deviation, own[h + 1], spreads[h].spread);
        }
    }
    return spread;
}

scheme_result scheme_of(std::string name, const target_outcomes& outcomes, std::span<const double> resample_scores) {
    scheme_result scheme;
    scheme.name = std::move(name);
    std::vector<double> values;
    summarise_combination(outcomes, values, scheme.summary);
    // The summary must be filled first, since its score decides here. Without a score or without
    // resamples both ends of the interval are NaN.
    scheme.interval = std::isnan(scheme.summary.score) || resample_scores.empty() ? score_interval{not_a_number, not_a_number} : bootstrap_interval(resample_scores);
    return scheme;
}

// With no option (0) and rules in use that set 8 donors the result is 8; with the same rules not
// in use it is default_proximity_donors.
int proximity_donors_of(int option_value, const donor_rules& rules) {
    if (option_value > 0) return option_value;
    if (rules.in_use && rules.settings.max_donors > 0) return rules.settings.max_donors;
    return default_proximity_donors;
}

baseline_set baseline_outcomes(const comparison_inputs& inputs, const std::vector<double>& target_ids,
                               const std::string& first_source) {
    baseline_set set;
    // Rows keep the order of target_ids, duplicates included, so outcome t of a baseline belongs
    // to target t of the combination. An ID without calibrated parameters stops the run here,
    // before any baseline is computed.
    for (const double id : target_ids) set.target_rows.push_back(parameter_row_of(*inputs.calibrated, id, first_source));
    baseline_inputs baseline;
    baseline.parameters = &inputs.gauged->parameters;
    baseline.eligible = inputs.gauged->eligible;
    baseline.target_rows = set.target_rows;
    // The order of the pushes into this vector must follow baseline_names, because rows are later
    // named by index. Without coordinates the regional median stays the sole entry.
    std::vector<target_outcomes> percent{regional_median_outcomes(baseline)};
    const bool spread_ranks = inputs.rescaling != nullptr;
    if (inputs.spatial_proximity) {
        const std::span<const double> latitude = inputs.gauged->latitude;
        const std::span<const double> longitude = inputs.gauged->longitude;
        percent.push_back(spatial_proximity_outcomes(baseline, latitude, longitude));
        // A list with one count gives the outcomes for that k at the front of the result.
        const int counts[] = {inputs.proximity_donors};
        percent.push_back(std::move(nearest_donors_outcomes(baseline, latitude, longitude, counts).front()));
        // The choice gets the conversion to spread as a callback, so it can measure in both ways
        // without knowing the tables. The chosen outcomes themselves come back in percent, like
        // the other baselines.
        proximity_choice best = choose_proximity(
            baseline, latitude, longitude, inputs.proximity_folds, spread_ranks,
            [&](const target_outcomes& outcomes) { return outcomes_in_spread(inputs, set.target_rows, outcomes); });
        percent.push_back(std::move(best.percent));
        set.proximity = best.summary;
        set.sweep_ranked = std::move(best.sweep);
        set.sweep_other = std::move(best.other_sweep);
    }
    for (target_outcomes& outcomes : percent) {
        // The conversion has to come before the pushes, as the percent outcomes may be moved away
        // below. Both vectors grow together, so ranked[b] and other[b] are the same baseline under
        // the two measures.
        target_outcomes spread = outcomes_in_spread(inputs, set.target_rows, outcomes);
        set.ranked.push_back(spread_ranks ? std::move(spread) : outcomes);
        set.other.push_back(spread_ranks ? std::move(outcomes) : std::move(spread));
    }
    return set;
}

run_comparison comparison_of(const comparison_inputs& inputs, int best_number, const target_outcomes& first_ranked,
                             std::span<const double> first_scores, const target_outcomes& first_percent,
                             const baseline_set& baselines, std::vector<std::vector<double>>& ranked_scores,
                             const std::vector<further_scheme>& further) {
    const bool spread_ranks = inputs.rescaling != nullptr;
    // Percent is the source in both cases: where the spread ranks, the other measure is
    // first_percent as it stands, otherwise it is first_percent converted.
    const target_outcomes first_other =
        spread_ranks ? first_percent : outcomes_in_spread(inputs, baselines.target_rows, first_percent);
    // A further scheme under the other measure: in percent of the spread
    // from its outcomes in percent; ranked by the spread, its outcomes in
    // percent where the caller has them, else none (its row then has no
    // score under the other measure).
    std::vector<target_outcomes> further_other;
    for (const further_scheme& scheme : further) {
        target_outcomes none;
        // Empty outcomes still carry the parameter count, so they can be resampled beside the rest
        // and keep their place in the list.
        none.clear(first_ranked.parameter_count);
        further_other.push_back(!spread_ranks ? outcomes_in_spread(inputs, baselines.target_rows, *scheme.outcomes)
                                : scheme.percent_outcomes != nullptr ? *scheme.percent_outcomes
                                                                     : none);
    }
    // One pass of resamples: the baselines under the ranking's measure, then
    // the best combination and the baselines under the other, then the
    // further schemes under both.
    std::vector<const target_outcomes*> schemes;
    for (const target_outcomes& outcomes : baselines.ranked) schemes.push_back(&outcomes);
    schemes.push_back(&first_other);
    for (const target_outcomes& outcomes : baselines.other) schemes.push_back(&outcomes);
    for (const further_scheme& scheme : further) schemes.push_back(scheme.outcomes);
    // Pointers into further_other are taken after it is complete; a push_back after this could
    // move its elements and leave them dangling.
    for (const target_outcomes& outcomes : further_other) schemes.push_back(&outcomes);
    // With 4 baselines and 1 further scheme the scores are laid out as 0-3 baselines as ranked, 4
    // the best combination under the other measure, 5-8 baselines under the other measure, 9 the
    // further scheme as ranked and 10 the same under the other measure. The index arithmetic below
    // depends on this layout.
    std::vector<std::vector<double>> scores = resample_scores(schemes, inputs.resamples, inputs.workers);
    const std::size_t count = baselines.ranked.size();
    const std::span<const double> other_first_scores = scores[count];

    run_comparison comparison;
    comparison.resamples = inputs.resamples;
    comparison.best_combination = best_number;
    comparison.proximity_donors = inputs.spatial_proximity ? inputs.proximity_donors : 0;
    comparison.other_kind = spread_ranks ? deviation_kind::percent : deviation_kind::spread;
    // The best combination takes row 0 in both lists and baseline b takes row b + 1; the verdicts
    // and shares_below_baselines count on it.
    comparison.schemes.push_back(scheme_of(std::to_string(best_number), first_ranked, first_scores));
    comparison.other_schemes.push_back(scheme_of(std::to_string(best_number), first_other, other_first_scores));
    // The verdict of a row (with its resample scores) against another.
    const auto verdict_of = [](const scheme_result& scheme, std::span<const double> scheme_scores,
                               const scheme_result& against, std::span<const double> against_scores) {
        return paired_verdict_of(scheme.summary.score, scheme_scores, against.summary.score, against_scores);
    };
    // A baseline's row holds the best combination's verdict against it.
    for (std::size_t b = 0; b < count; ++b) {
        comparison.schemes.push_back(scheme_of(baseline_names[b], baselines.ranked[b], scores[b]));
        // Set after the row is pushed, since the verdict needs the score that scheme_of has just
        // summarised. first_scores come from the caller's own resampling, so they must rest on the
        // same draws as the scores made here.
        comparison.schemes.back().verdict =
            verdict_of(comparison.schemes.front(), first_scores, comparison.schemes.back(), scores[b]);
        comparison.other_schemes.push_back(scheme_of(baseline_names[b], baselines.other[b], scores[count + 1 + b]));
        comparison.other_schemes.back().verdict = verdict_of(comparison.other_schemes.front(), other_first_scores,
                                                             comparison.other_schemes.back(), scores[count + 1 + b]);
    }
    // A further scheme is weighed against the baseline to beat, the last one
    // (spatial proximity with k donors where coordinates are given).
    const std::size_t further_first = 2 * count + 1;
    // Here the further scheme comes first in the verdict, the reverse of a baseline's row. With 4
    // baselines the one to beat is row 4, whose scores are at 3 as ranked and at 2 * 4 = 8 under
    // the other measure.
    for (std::size_t f = 0; f < further.size(); ++f) {
        const std::span<const double> ranked = scores[further_first + f];
        const std::span<const double> other = scores[further_first + further.size() + f];
        comparison.schemes.push_back(scheme_of(further[f].name, *further[f].outcomes, ranked));
        comparison.schemes.back().verdict =
            verdict_of(comparison.schemes.back(), ranked, comparison.schemes[count], scores[count - 1]);
        comparison.other_schemes.push_back(scheme_of(further[f].name, further_other[f], other));
        comparison.other_schemes.back().verdict =
            verdict_of(comparison.other_schemes.back(), other, comparison.other_schemes[count], scores[2 * count]);
    }
    comparison.proximity = baselines.proximity;
    comparison.sweep = baselines.sweep_ranked;
    comparison.other_sweep = baselines.sweep_other;
    // Keeps the baselines' scores under the ranking's measure and destroys the rest,
    // other_first_scores' data included, so it has to follow the last verdict.
    scores.resize(count);
    ranked_scores = std::move(scores);
    return comparison;
}

void keep_map(const comparison_inputs& inputs, int combination, const std::vector<double>& ids,
              const target_outcomes& outcomes, const std::vector<target_outcomes>& baselines,
              run_evaluation& evaluation) {
    if (!inputs.spatial_proximity) return;
    // Takes as many names as there are baselines, which therefore must not outnumber
    // baseline_names.
    const std::vector<std::string> names(std::begin(baseline_names), std::begin(baseline_names) + baselines.size());
    evaluation.mapped = map_targets(*inputs.gauged, *inputs.calibrated, combination, ids, outcomes, baselines, names);
}

void compare_best_targets(const comparison_inputs& inputs, std::vector<combination_targets>& best,
                          const target_outcomes& first_percent, const std::string& first_source,
                          const std::vector<std::size_t>& order, run_evaluation& evaluation,
                          const std::vector<further_scheme>& further) {
    const catchment_table& table = inputs.gauged->parameters;
    // best and order need at least one entry, as rank 0 is read without a check.
    const std::size_t compared = best.size();

    // The baselines over the targets of rank 1.
    const combination_result& first = evaluation.combinations[order[0]];
    target_outcomes& first_outcomes = best[0].outcomes;
    // Without scored targets the outcomes are reset to the table's parameter count, so the check
    // below passes and the comparison goes on without targets.
    if (best[0].ids.empty()) first_outcomes.clear(table.value_count());
    // Must precede the baselines: later steps use this count to index the table's rows and the
    // spreads, so a differing count would pair the wrong columns or read beyond them.
    if (first_outcomes.parameter_count != table.value_count())
        stop_without_pause(evaluation_message::parameter_count_of_table, folder_paths::parameter_table.path,
                           table.value_count(), first_outcomes.parameter_count, first_source.c_str());
    const baseline_set baselines = baseline_outcomes(inputs, best[0].ids, first_source);
    const target_outcomes& first_in_percent = best[0].ids.empty() ? first_outcomes : first_percent;

    std::vector<const target_outcomes*> schemes;
    // Pushed in rank order, so scores[rank] belongs to best[rank].
    for (const combination_targets& targets : best) schemes.push_back(&targets.outcomes);
    const std::vector<std::vector<double>> scores = resample_scores(schemes, inputs.resamples, inputs.workers);
    std::vector<std::vector<double>> baseline_scores;
    evaluation.comparison =
        comparison_of(inputs, first.number, first_outcomes, scores[0], first_in_percent, baselines, baseline_scores, further);

    for (std::size_t rank = 0; rank < compared; ++rank) {
        combination_result& result = evaluation.combinations[order[rank]];
        if (!std::isnan(result.score)) result.interval = bootstrap_interval(scores[rank]);
        // Paired only over the same targets in the same order, and only between scores.
        if (rank > 0 && best[rank].ids == best[0].ids && !std::isnan(result.score) && !std::isnan(first.score))
            result.share_first_lower = share_lower(scores[0], scores[rank]);
        // Rank 0 passes this test too and gets its shares against the baselines. A combination
        // over other targets gets none, since its resamples do not match the baselines'.
        if (best[rank].ids == best[0].ids)
            result.shares_below_baselines =
                shares_below_baselines(result.score, scores[rank], *evaluation.comparison, baseline_scores);
    }
    keep_map(inputs, first.number, best[0].ids, first_outcomes, baselines.ranked, evaluation);
}

std::vector<double> shares_below_baselines(double score, std::span<const double> resample_scores,
                                           const run_comparison& comparison,
                                           const std::vector<std::vector<double>>& baseline_scores) {
    std::vector<double> shares;
    // Row 0 of the comparison is the best combination, hence b + 1. The loop ends with the
    // baselines, before the rows of further schemes.
    for (std::size_t b = 0; b < baseline_scores.size(); ++b)
        shares.push_back(
            share_between_scores(score, resample_scores, comparison.schemes[b + 1].summary.score, baseline_scores[b]));
    return shares;
}

bool is_baseline(const scheme_result& scheme) {
    // Told by name alone, compared by content, so a further scheme must not bear a baseline's
    // name.
    return std::find(std::begin(baseline_names), std::end(baseline_names), scheme.name) != std::end(baseline_names);
}
