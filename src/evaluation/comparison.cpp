/*
 * Sets the best-ranked combinations beside baselines computed over the targets of rank 1, and
 * gives them bootstrap intervals. compare_schemes reads the targets of the top ranks from their
 * files and hands them to compare_best_targets, which also takes targets already in memory and
 * further schemes. All schemes are resampled in one list, first the ranks, then the baselines,
 * then the further ones, and their scores are picked out by that order. The results are written
 * into the evaluation.
 */
#include "evaluation/comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "evaluation/evaluation_error.h"
#include "scoring/baselines.h"
#include "vocabulary/paths.h"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

std::string deviation_path_of(const run_evaluation& evaluation, int number) {
    return folder_paths::deviation_file(folder_paths::combination_folder(number), evaluation.method_tag);
}

}  // namespace

scheme_result scheme_of(std::string name, const target_outcomes& outcomes, std::span<const double> resample_scores) {
    scheme_result scheme;
    scheme.name = std::move(name);
    std::vector<double> values;
    summarise_combination(outcomes, values, scheme.summary);
    // A NaN score gets an interval of NaN bounds, and its resample scores are not looked at.
    scheme.interval = std::isnan(scheme.summary.score) ? score_interval{not_a_number, not_a_number} : bootstrap_interval(resample_scores);
    return scheme;
}

std::vector<target_outcomes> baseline_outcomes(const comparison_inputs& inputs, const std::vector<double>& target_ids,
                                               const std::string& first_source) {
    std::vector<int> target_rows;
    // One row per target ID in the given order, so the baselines' outcomes line up with those of
    // rank 1 target by target.
    for (const double id : target_ids) target_rows.push_back(parameter_row_of(*inputs.calibrated, id, first_source));
    baseline_inputs baseline;
    baseline.parameters = &inputs.gauged->parameters;
    baseline.eligible = inputs.gauged->eligible;
    baseline.target_rows = target_rows;
    // The combinations are read with the same rescaling, so the baselines must use its spreads too
    // or their deviations would be on another scale.
    if (inputs.rescaling != nullptr) {
        baseline.kind = deviation_kind::spread;
        baseline.spreads = inputs.rescaling->spreads;
    }
    // The regional median always comes first and spatial proximity second, if at all;
    // baseline_names is indexed in this order.
    std::vector<target_outcomes> baselines{regional_median_outcomes(baseline)};
    if (inputs.spatial_proximity)
        baselines.push_back(spatial_proximity_outcomes(baseline, inputs.gauged->latitude, inputs.gauged->longitude));
    return baselines;
}

void compare_schemes(const std::string& working_folder, const comparison_inputs& inputs,
                     const std::vector<std::size_t>& order, run_evaluation& evaluation) {
    const std::size_t compared = std::min(compared_combinations, order.size());
    std::vector<combination_targets> best(compared);
    for (std::size_t rank = 0; rank < compared; ++rank) {
        // `order` holds positions in evaluation.combinations, not combination numbers: position 0
        // is usually number 1.
        const int number = evaluation.combinations[order[rank]].number;
        best[rank] = read_combination_targets(working_folder, evaluation.method_tag, number, *inputs.scored,
                                              inputs.rescaling);
    }
    compare_best_targets(inputs, best, deviation_path_of(evaluation, evaluation.combinations[order[0]].number), order,
                         evaluation);
}

void compare_best_targets(const comparison_inputs& inputs, std::vector<combination_targets>& best,
                          const std::string& first_source, const std::vector<std::size_t>& order,
                          run_evaluation& evaluation, const std::vector<further_scheme>& further) {
    const catchment_table& table = inputs.gauged->parameters;
    const std::size_t compared = best.size();

    // The baselines over the targets of rank 1.
    const combination_result& first = evaluation.combinations[order[0]];
    target_outcomes& first_outcomes = best[0].outcomes;
    // Without targets the outcomes get the table's width, so the check below passes and the
    // baselines run over an empty list.
    if (best[0].ids.empty()) first_outcomes.clear(table.value_count());
    if (first_outcomes.parameter_count != table.value_count())
        stop_without_pause(evaluation_message::parameter_count_of_table, folder_paths::parameter_table.path,
                           table.value_count(), first_outcomes.parameter_count, first_source.c_str());
    const std::vector<target_outcomes> baselines = baseline_outcomes(inputs, best[0].ids, first_source);

    // The list only points at outcomes held elsewhere, so best, baselines and further must not be
    // resized before the resampling is done.
    std::vector<const target_outcomes*> schemes;
    for (const combination_targets& targets : best) schemes.push_back(&targets.outcomes);
    for (const target_outcomes& outcomes : baselines) schemes.push_back(&outcomes);
    for (const further_scheme& scheme : further) schemes.push_back(scheme.outcomes);
    const std::vector<std::vector<double>> scores = resample_scores(schemes, inputs.resamples, inputs.workers);

    for (std::size_t rank = 0; rank < compared; ++rank) {
        combination_result& result = evaluation.combinations[order[rank]];
        // A combination with a NaN score keeps the interval it had.
        if (!std::isnan(result.score)) result.interval = bootstrap_interval(scores[rank]);
        // Paired only over the same targets in the same order.
        if (rank > 0 && best[rank].ids == best[0].ids) result.share_first_lower = share_lower(scores[0], scores[rank]);
    }

    run_comparison comparison;
    comparison.resamples = inputs.resamples;
    comparison.best_combination = first.number;
    comparison.schemes.push_back(scheme_of(std::to_string(first.number), first_outcomes, scores[0]));
    // The baselines' scores follow those of the ranks: with 5 ranks compared and 2 baselines, they
    // are at 5 and 6, and the further schemes start at 7.
    for (std::size_t b = 0; b < baselines.size(); ++b)
        comparison.schemes.push_back(scheme_of(baseline_names[b], baselines[b], scores[compared + b]));
    for (std::size_t f = 0; f < further.size(); ++f)
        comparison.schemes.push_back(
            scheme_of(further[f].name, *further[f].outcomes, scores[compared + baselines.size() + f]));
    evaluation.comparison = std::move(comparison);
}

// Baselines are told apart by name alone, so a further scheme needs a name outside baseline_names.
bool is_baseline(const scheme_result& scheme) {
    return std::find(std::begin(baseline_names), std::end(baseline_names), scheme.name) != std::end(baseline_names);
}
