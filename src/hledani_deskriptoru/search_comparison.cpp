/*
 * Takes sets the search has already chosen, evaluates them again for their outcomes per target,
 * and hands these to the shared comparison, bootstrap and recommendation code. One path serves a
 * ranked list of combinations, another the steps of a forward selection, whose resampled scores
 * are gathered step by step before they are compared. Both write into the run_evaluation they are
 * given. Outcomes in the units of the ranking and outcomes in percent are kept apart, and the
 * second evaluation is made only when the two differ.
 */
#include "hledani_deskriptoru/search_comparison.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "data/column_names.h"
#include "ranking/comparison.h"
#include "ranking/recommendation.h"
#include "ranking/report_text.h"
#include "scoring/bootstrap.h"
#include "vocabulary/paths.h"

namespace {

// The comparison's inputs, shared with vyhodnoceni_kombinaci, from the
// search's settings; the rescaling lives as long as the inputs are used.
comparison_inputs inputs_of(const search_settings& settings, std::optional<deviation_rescaling>& rescaling) {
    // The inputs hold pointers into settings and into the caller's rescaling, so both must outlive
    // them. That is why the optional is declared by the caller and filled here; under other
    // deviation kinds it is left as passed and the pointer follows its state.
    const parameter_lookup& calibrated = settings.context.run.parameters;
    if (settings.options.deviations == deviation_kind::spread) rescaling = deviation_rescaling{calibrated, settings.spreads};
    comparison_inputs inputs;
    inputs.gauged = &settings.gauged;
    inputs.calibrated = &calibrated;
    inputs.rescaling = rescaling ? &*rescaling : nullptr;
    inputs.resamples = settings.options.resamples;
    inputs.spatial_proximity = settings.options.coordinates.has_value();
    inputs.proximity_donors = settings.proximity_donors;
    inputs.spreads = &settings.spreads;
    inputs.workers = settings.workers;
    // Without folds in the options the default of comparison_inputs stays in force.
    if (settings.options.folds > 0) inputs.proximity_folds = settings.options.folds;
    return inputs;
}

// A combination's outcomes in percent of the calibrated value, whatever the
// search ranks by: those it ranks by where they are so.
target_outcomes percent_outcomes(const search_settings& settings, const set_scheme& set,
                                 const target_outcomes& ranked) {
    // Empty spreads mean that the ranking is already in percent, so a second evaluation is saved.
    if (settings.context.spreads.empty()) return ranked;
    // The spreads are cleared in a copy, which leaves the search's own context as it was.
    search_context in_percent = settings.context;
    in_percent.spreads.clear();
    return std::move(combination_outcomes(in_percent, {set}, settings.workers).front());
}

// The search's targets are rows of its tables, each of which has calibrated
// parameters (the cross-check saw to it): no stop can name a results file.
const std::string& targets_source() {
    static const std::string source = folder_paths::descriptor_table.path;
    return source;
}

}  // namespace

gauged_catchments search_gauged_catchments(const catchment_tables& tables, const donor_rules& rules,
                                           const std::optional<column_list>& coordinates) {
    gauged_catchments gauged;
    gauged.parameters = tables.parameter_table;
    // When the rules are not in use, eligible and scored stay empty instead of being filled with
    // ones.
    if (rules.in_use) {
        // The rules are indexed by rows of the descriptor table, but the flags must follow the
        // rows of the parameter table, so the two are joined by id. If an id occurs twice in the
        // descriptor table, emplace keeps its first row.
        std::unordered_map<double, int> descriptor_row;
        for (int r = 0; r < tables.descriptor_table.rows; ++r) descriptor_row.emplace(tables.descriptor_table.id(r), r);
        for (int r = 0; r < gauged.parameters.rows; ++r) {
            // at throws on an id without a descriptor row, so each id of the parameter table must
            // be present there.
            const int row = descriptor_row.at(gauged.parameters.id(r));
            gauged.eligible.push_back(rules.is_eligible(row) ? 1 : 0);
            gauged.scored.push_back(rules.is_scored(row) ? 1 : 0);
        }
    }
    if (coordinates) take_coordinates(tables.descriptor_table, *coordinates, gauged);
    return gauged;
}

void compare_best_combinations(const search_settings& settings, const std::vector<std::size_t>& order,
                               run_evaluation& evaluation, const std::vector<further_scheme>& further) {
    // order holds indices into evaluation.combinations, best first; the combinations themselves
    // are not rearranged. With fewer results than compared_combinations, all of them are compared.
    const std::size_t compared = std::min(compared_combinations, order.size());
    if (compared == 0) return;
    std::vector<set_scheme> sets;
    for (std::size_t rank = 0; rank < compared; ++rank)
        sets.push_back(set_scheme_of(settings.context, evaluation.combinations[order[rank]]));
    // All the sets are evaluated in one call, and the outcomes are matched to them by position, so
    // outcomes[rank] belongs to order[rank].
    std::vector<target_outcomes> outcomes = combination_outcomes(settings.context, sets, settings.workers);
    const std::vector<double> ids = scored_target_ids(settings.context);
    std::vector<combination_targets> best(compared);
    for (std::size_t rank = 0; rank < compared; ++rank) best[rank] = {ids, std::move(outcomes[rank])};

    // Read from best and not from outcomes, whose entries were moved out in the loop above.
    const target_outcomes first_percent = percent_outcomes(settings, sets.front(), best.front().outcomes);
    std::optional<deviation_rescaling> rescaling;
    compare_best_targets(inputs_of(settings, rescaling), best, first_percent, targets_source(), order, evaluation,
                         further);
}

void recommend_transfer(const search_settings& settings, const combination_result& best,
                        const std::string& validated_row, run_evaluation& evaluation) {
    // The comparison must have been stored in the evaluation before this call; without one there
    // is nothing to recommend from.
    if (!evaluation.comparison) return;
    run_comparison& comparison = *evaluation.comparison;
    // Done before the next check, so the best set's scheme is named even when no recommendation
    // follows. A comparison that already has a label keeps it.
    if (best.scheme && comparison.best_label.empty()) comparison.best_scheme = scheme_text(*best.scheme);
    if (!has_recommendation(comparison)) return;
    coordinate_columns coordinates{};
    if (settings.options.coordinates) {
        const std::vector<int> columns = columns_of_list(*settings.options.coordinates, settings.descriptor_names,
                                                         "--souradnice", folder_paths::descriptor_table.path);
        coordinates = {columns[0], columns[1]};
    }
    // The first branch dereferences comparison.proximity, so proximity_recommended may hold only
    // when a proximity result is there. The other branch builds the command from the set's columns
    // and its scheme.
    comparison.recommendation = proximity_recommended(comparison, validated_row)
                                    ? proximity_command(comparison.proximity->chosen, coordinates)
                                    : set_command(best.columns, set_scheme_of(settings.context, best).scheme, coordinates);
}

set_outcomes outcomes_of_set(const search_settings& settings, const set_scheme& of) {
    set_outcomes set;
    set.ranked = std::move(combination_outcomes(settings.context, {of}, settings.workers).front());
    // percent is left unset when there are no spreads, because ranked is then in percent itself.
    if (!settings.context.spreads.empty()) set.percent = percent_outcomes(settings, of, set.ranked);
    return set;
}

// Evaluates the step's chosen set, resamples its score and appends the scores to the bootstrap,
// where the previous entry is what the new one is compared with. It must therefore be called once
// per step and in step order, as forward_selection calls its weigh.
void weigh_step(forward_bootstrap& bootstrap, forward_step& step) {
    const search_settings& settings = *bootstrap.settings;
    const std::vector<target_outcomes> outcomes =
        combination_outcomes(settings.context, {set_scheme_of(settings.context, step.chosen)}, settings.workers);
    // resample_scores takes a span of pointers to outcomes; this one points into outcomes, which
    // has to stay alive during the call.
    const target_outcomes* const scheme = &outcomes.front();
    bootstrap.scores.push_back(resample_scores({&scheme, 1}, settings.options.resamples, settings.workers).front());
    const std::size_t weighed = bootstrap.scores.size();
    // The first step has no predecessor, so its share_better stays NaN.
    if (weighed > 1) step.share_better = share_lower(bootstrap.scores[weighed - 1], bootstrap.scores[weighed - 2]);
}

// Gives every taken step its interval and shares, then compares the last step with the baselines.
// scores[k] and combinations[k] must belong to the same step, and steps must be at least 1.
void compare_forward_steps(const forward_bootstrap& bootstrap, std::size_t steps, run_evaluation& evaluation) {
    const search_settings& settings = *bootstrap.settings;
    // Counted from steps and not from the scores held, which can be one more: after three taken
    // steps and a refused fourth there are four entries, and the last taken one is index 2.
    const std::size_t last = steps - 1;
    const std::vector<double>& best_scores = bootstrap.scores[last];
    for (std::size_t k = 0; k < steps; ++k) {
        combination_result& result = evaluation.combinations[k];
        if (!std::isnan(result.score)) result.interval = bootstrap_interval(bootstrap.scores[k]);
        // The last step stands in for the first of a ranking here: the share is that of the
        // resamples in which it scores lower than step k. It gets no share against itself.
        if (k != last && !std::isnan(result.score) && !std::isnan(evaluation.combinations[last].score))
            result.share_first_lower = share_lower(best_scores, bootstrap.scores[k]);
    }

    const combination_result& best = evaluation.combinations[last];
    const set_scheme best_set = set_scheme_of(settings.context, best);
    const std::vector<target_outcomes> best_outcomes = combination_outcomes(settings.context, {best_set}, settings.workers);
    const target_outcomes first_percent = percent_outcomes(settings, best_set, best_outcomes.front());
    std::optional<deviation_rescaling> rescaling;
    const comparison_inputs inputs = inputs_of(settings, rescaling);
    // Computed once and used twice, for the comparison and for the map below.
    const baseline_set baselines = baseline_outcomes(inputs, scored_target_ids(settings.context), targets_source());
    std::vector<std::vector<double>> baseline_scores;
    // comparison_of also fills baseline_scores, which the loop below needs along with the stored
    // comparison, so this call has to come first.
    evaluation.comparison = comparison_of(inputs, best.number, best_outcomes.front(), best_scores, first_percent,
                                          baselines, baseline_scores);
    for (std::size_t k = 0; k < steps; ++k)
        evaluation.combinations[k].shares_below_baselines = shares_below_baselines(
            evaluation.combinations[k].score, bootstrap.scores[k], *evaluation.comparison, baseline_scores);
    keep_map(inputs, best.number, scored_target_ids(settings.context), best_outcomes.front(), baselines.ranked,
             evaluation);
    // Comes last because it reads and completes the comparison stored above.
    recommend_transfer(settings, best, "", evaluation);
}
