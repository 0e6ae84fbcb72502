/*
 * Turns the deviation and donor-count files of the combinations into summaries for the ranking.
 * For one combination both files are parsed, the rows of the scored targets are picked out with a
 * donor flag, and their deviations are rescaled if asked. The outcomes are then either summarised
 * (evaluate_run) or handed out target by target (read_combination_targets). evaluate_run carries
 * one reading_state through all its combinations, and takes the parameter count of the run from it
 * after the last one.
 */
#include "vyhodnoceni_kombinaci/combination_evaluation.h"

#include <cmath>
#include <limits>

#include "common/input_file.h"
#include "common/run_stop.h"
#include "platform/folders.h"
#include "ranking/gauged_catchments.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "vyhodnoceni_kombinaci/result_files.h"


namespace {

// The buffers of one combination, reused for the next.
struct reading_state {
    deviation_rows deviations;
    donor_count_rows donor_counts;
    target_outcomes outcomes;
    std::vector<double> values;
    // Belongs to the whole run, unlike the buffers around it: it is passed to the reading of every
    // deviation file, and its count becomes the evaluation's parameter count.
    parameter_count_origin origin;
    std::vector<double> scored_ids;  // the IDs of the outcomes
};

// The scored targets of the deviation file (their IDs into `ids`), each with
// donors unless its latest donor count is 0.
void read_outcomes(const deviation_rows& deviations, const donor_count_rows& donor_counts, const scored_targets& scored,
                   const std::string& deviation_path, std::vector<double>& ids, target_outcomes& outcomes) {
    outcomes.clear(deviations.parameter_count);
    ids.clear();
    const bool every_target = scored.every_target();
    const auto c = static_cast<std::ptrdiff_t>(deviations.parameter_count);
    for (std::size_t row = 0; row < deviations.ids.size(); ++row) {
        // A target that is not scored is skipped before anything is pushed, so that ids,
        // has_donors and the blocks of c deviations keep the same order and length.
        if (!every_target && !scored.counts(deviations.ids[row], deviation_path)) continue;
        ids.push_back(deviations.ids[row]);
        // Only a recorded count of 0 marks a target as without donors. An ID that the donor-count
        // file does not list gives a negative index and counts as having donors.
        const int counted = donor_counts.index.find(deviations.ids[row]);
        outcomes.has_donors.push_back(counted >= 0 && donor_counts.counts[static_cast<std::size_t>(counted)] == 0 ? 0 : 1);
        if (every_target) continue;
        // The values lie row after row, c to a target: with c = 3, row 2 takes the values at 6, 7
        // and 8.
        const auto first = deviations.values.begin() + static_cast<std::ptrdiff_t>(row) * c;
        outcomes.deviations.insert(outcomes.deviations.end(), first, first + c);
    }
    // When every target is scored the loop copies no deviations, and the whole array is taken over
    // here in one step.
    if (every_target) outcomes.deviations = deviations.values;
}

// Converts the deviations in place, from the target's own calibrated parameters and the spread of
// each parameter. The ids must be in the target order of the outcomes, as read_outcomes leaves
// them.
void rescale(const deviation_rescaling& rescaling, const std::vector<double>& ids, const std::string& deviation_path,
             target_outcomes& outcomes) {
    const catchment_table& table = *rescaling.calibrated.parameter_table;
    const int c = outcomes.parameter_count;
    // The loop below indexes the table row and the spreads by the parameter columns of the
    // deviation file, so the two widths have to agree before it starts.
    if (c != table.value_count())
        stop_without_pause(evaluation_message::parameter_count_of_table, folder_paths::parameter_table.path,
                           table.value_count(), c, deviation_path.c_str());
    for (std::size_t t = 0; t < ids.size(); ++t) {
        const const_catchment_row own = table.row(parameter_row_of(rescaling.calibrated, ids[t], deviation_path));
        for (std::size_t h = 0; h < static_cast<std::size_t>(c); ++h) {
            // Parameter h stands at h + 1 in the table row but at h in the spreads. With c = 3,
            // target 2 and h = 1 use deviations[7], own[2] and spreads[1].
            double& deviation = outcomes.deviations[t * static_cast<std::size_t>(c) + h];
            deviation = scaled_deviation(deviation, own[h + 1], rescaling.spreads[h].spread);
        }
    }
}

// Reads the combination's two files into the state's outcomes; false when its
// folder holds neither (no target, or another method).
bool read_combination(const std::string& method_tag, int number,
                      const scored_targets& scored, const deviation_rescaling* rescaling, reading_state& state) {
    const std::string folder = folder_paths::combination_folder(number);
    if (!is_folder(folder))
        stop_without_pause(evaluation_message::folder_of_results_missing, folder.c_str());

    const std::string deviation_path = folder_paths::deviation_file(folder, method_tag);
    const std::string donor_count_path = folder_paths::donor_count_file(folder, method_tag);
    const input_file deviations = read_input_file(deviation_path);
    const input_file donor_counts = read_input_file(donor_count_path);
    // Presence is settled for both files before either is checked for a failed read. Both missing
    // is a valid combination without targets, while one missing alone stops the run.
    const bool has_deviations = deviations.status != input_status::missing;
    const bool has_donor_counts = donor_counts.status != input_status::missing;
    if (!has_deviations && !has_donor_counts) return false;
    if (!has_deviations) stop_without_pause(evaluation_message::file_missing, deviation_path.c_str());
    if (!has_donor_counts) stop_without_pause(evaluation_message::file_missing, donor_count_path.c_str());

    if (deviations.status != input_status::read) stop_without_pause(stop_message::input_unreadable, deviation_path.c_str());
    // The deviation file is parsed before the donor-count file is checked, so when both are faulty
    // the stop names the deviation file.
    read_deviation_text(deviations.text, deviation_path, state.origin, state.deviations);
    if (donor_counts.status != input_status::read) stop_without_pause(stop_message::input_unreadable, donor_count_path.c_str());
    read_donor_count_text(donor_counts.text, donor_count_path, state.donor_counts);

    read_outcomes(state.deviations, state.donor_counts, scored, deviation_path, state.scored_ids, state.outcomes);
    if (rescaling != nullptr) rescale(*rescaling, state.scored_ids, deviation_path, state.outcomes);
    return true;
}

void evaluate_combination(const std::string& method_tag,
                          const scored_targets& scored, const deviation_rescaling* rescaling, reading_state& state,
                          run_evaluation& evaluation, combination_result& result) {
    // Without files the result keeps the targets it was created with and nothing is added to the
    // counts of passed-over lines; evaluate_run fills in its figures later.
    if (!read_combination(method_tag, result.number, scored, rescaling, state)) return;
    combination_summary summary;
    summarise_combination(state.outcomes, state.values, summary);
    result.targets = summary.targets;
    result.without_donors = summary.without_donors;
    // A combination whose files hold no scored target is left without figures here too, because
    // the empty summary needs the parameter count that evaluate_run takes after all the reads.
    if (result.targets > 0) {
        result.share_with_donors = summary.share_with_donors;
        result.score = summary.score;
        result.parameters = std::move(summary.parameters);
    }
    evaluation.deviation_lines_passed_over += state.deviations.passed_over;
    evaluation.donor_lines_passed_over += state.donor_counts.passed_over;
}

}  // namespace

run_evaluation evaluate_run(const std::string& method_tag,
                            const std::vector<std::vector<int>>& combination_columns, const scored_targets& scored,
                            const deviation_rescaling* rescaling) {
    if (!is_folder(folder_paths::output_folder))
        stop_without_pause(evaluation_message::folder_of_results_missing, folder_paths::output_folder);

    run_evaluation evaluation;
    evaluation.method_tag = method_tag;
    reading_state state;
    // The results stay in list order, with number = i + 1. The ranking order is a separate list of
    // indices into them, so they must not be sorted in place.
    for (std::size_t i = 0; i < combination_columns.size(); ++i) {
        combination_result result;
        result.number = static_cast<int>(i) + 1;
        result.columns = combination_columns[i];
        evaluate_combination(method_tag, scored, rescaling, state, evaluation, result);
        evaluation.combinations.push_back(std::move(result));
    }

    // Combinations without targets get empty summaries of the same width.
    evaluation.parameter_count = state.origin.count;
    evaluation.rules = scored.rules;
    target_outcomes none;
    none.clear(evaluation.parameter_count);
    combination_summary empty;
    summarise_combination(none, state.values, empty);
    for (combination_result& result : evaluation.combinations)
        if (result.targets == 0) {
            // Copied, not moved, since several combinations may need the same empty summary.
            result.parameters = empty.parameters;
            result.share_with_donors = empty.share_with_donors;
            result.score = empty.score;
        }
    return evaluation;
}

combination_targets read_combination_targets(const std::string& method_tag,
                                             int number, const scored_targets& scored,
                                             const deviation_rescaling* rescaling) {
    reading_state state;
    combination_targets targets;
    if (!read_combination(method_tag, number, scored, rescaling, state)) return targets;
    // The state is local to this call, so its buffers can be moved out. ids[t] and the t-th
    // outcome belong to the same target.
    targets.ids = std::move(state.scored_ids);
    targets.outcomes = std::move(state.outcomes);
    return targets;
}
