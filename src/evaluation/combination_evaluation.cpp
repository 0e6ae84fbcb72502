/*
 * Scores every combination of a run from the deviation and donor-count files in its output folder.
 * evaluate_run goes through the combinations in order, and evaluate_combination reads both files,
 * keeps the scored targets and summarises them into one combination_result. The buffers in
 * reading_state are shared by all of them, and its origin is handed from file to file. The
 * parameter count is taken from it after the last file, so combinations without targets are filled
 * in at the end.
 */
#include "evaluation/combination_evaluation.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "common/input_file.h"
#include "evaluation/evaluation_error.h"
#include "evaluation/result_files.h"
#include "vocabulary/paths.h"

namespace fs = std::filesystem;
using folder_paths::path_in_folder;

namespace {

// The buffers of one combination, reused for the next.
struct reading_state {
    deviation_rows deviations;
    donor_count_rows donor_counts;
    target_outcomes outcomes;
    std::vector<double> values;
    // Unlike the buffers above, this carries over from one combination to the next; its count at
    // the end becomes the count of the whole run.
    parameter_count_origin origin;
};

// The scored targets of the deviation file, each with donors unless its
// latest donor count is 0.
void read_outcomes(const deviation_rows& deviations, const donor_count_rows& donor_counts, const scored_targets& scored,
                   const std::string& deviation_path, target_outcomes& outcomes) {
    outcomes.clear(deviations.parameter_count);
    // When every target is scored the rows need no filtering, so the deviations are copied whole
    // after the loop and only the donor flags are built row by row.
    const bool every_target = scored.every_target();
    const auto c = static_cast<std::ptrdiff_t>(deviations.parameter_count);
    for (std::size_t row = 0; row < deviations.ids.size(); ++row) {
        if (!every_target && !scored.counts(deviations.ids[row], deviation_path)) continue;
        // A negative index means the ID has no donor count, and such a target is taken to have
        // donors. A count of 0 gives 0; a count of 3 or no count gives 1.
        const int counted = donor_counts.index.find(deviations.ids[row]);
        outcomes.has_donors.push_back(counted >= 0 && donor_counts.counts[static_cast<std::size_t>(counted)] == 0 ? 0 : 1);
        if (every_target) continue;
        // The values lie row after row: with 4 parameters, row 2 is values 8 to 11.
        const auto first = deviations.values.begin() + static_cast<std::ptrdiff_t>(row) * c;
        outcomes.deviations.insert(outcomes.deviations.end(), first, first + c);
    }
    if (every_target) outcomes.deviations = deviations.values;
}

void evaluate_combination(const std::string& working_folder, const std::string& method_tag, const scored_targets& scored,
                          reading_state& state, run_evaluation& evaluation, combination_result& result) {
    // The folder is named from result.number, which the caller must set first. Messages give paths
    // relative to the working folder, while the disk is read through path_in_folder.
    const std::string folder = folder_paths::combination_folder(result.number);
    if (!fs::is_directory(path_in_folder(working_folder, folder)))
        stop_without_pause(evaluation_message::folder_of_results_missing, folder.c_str());

    const std::string deviation_path = folder_paths::deviation_file(folder, method_tag);
    const std::string donor_count_path = folder_paths::donor_count_file(folder, method_tag);
    const input_file deviations = read_input_file(path_in_folder(working_folder, deviation_path));
    const input_file donor_counts = read_input_file(path_in_folder(working_folder, donor_count_path));
    const bool has_deviations = deviations.status != input_status::missing;
    const bool has_donor_counts = donor_counts.status != input_status::missing;
    // The result keeps its 0 targets, by which evaluate_run later finds it and gives it an empty
    // summary.
    if (!has_deviations && !has_donor_counts) return;  // no target, or another method
    if (!has_deviations) stop_without_pause(evaluation_message::file_missing, deviation_path.c_str());
    if (!has_donor_counts) stop_without_pause(evaluation_message::file_missing, donor_count_path.c_str());

    // A missing file is ruled out above, so any status but read means one that is there but could
    // not be read. The deviation file is parsed before the donor counts are checked, so its faults
    // are reported first.
    if (deviations.status != input_status::read) stop_without_pause(evaluation_message::file_unreadable, deviation_path.c_str());
    read_deviation_text(deviations.text, deviation_path, state.origin, state.deviations);
    if (donor_counts.status != input_status::read) stop_without_pause(evaluation_message::file_unreadable, donor_count_path.c_str());
    read_donor_count_text(donor_counts.text, donor_count_path, state.donor_counts);

    read_outcomes(state.deviations, state.donor_counts, scored, deviation_path, state.outcomes);
    combination_summary summary;
    summarise_combination(state.outcomes, state.values, summary);
    result.targets = summary.targets;
    result.without_donors = summary.without_donors;
    // With no scored target the summary is left out here, and evaluate_run supplies one of the
    // run's width.
    if (result.targets > 0) {
        result.share_with_donors = summary.share_with_donors;
        result.score = summary.score;
        result.parameters = std::move(summary.parameters);
    }
    // Lines passed over are added up even when the combination has no scored target, since both
    // files were read.
    evaluation.deviation_lines_passed_over += state.deviations.passed_over;
    evaluation.donor_lines_passed_over += state.donor_counts.passed_over;
}

}  // namespace

run_evaluation evaluate_run(const std::string& working_folder, const std::string& method_tag,
                            const std::vector<std::vector<int>>& combination_columns, const scored_targets& scored) {
    if (!fs::is_directory(path_in_folder(working_folder, folder_paths::output_folder)))
        stop_without_pause(evaluation_message::folder_of_results_missing, folder_paths::output_folder);

    run_evaluation evaluation;
    evaluation.method_tag = method_tag;
    evaluation.rules = scored.rules;
    reading_state state;
    for (std::size_t i = 0; i < combination_columns.size(); ++i) {
        combination_result result;
        // Numbers start from 1, so the first entry of combination_columns belongs to combination 1
        // and its folder.
        result.number = static_cast<int>(i) + 1;
        result.columns = combination_columns[i];
        evaluate_combination(working_folder, method_tag, scored, state, evaluation, result);
        evaluation.combinations.push_back(std::move(result));
    }

    // Combinations without targets get empty summaries of the same width.
    evaluation.parameter_count = state.origin.count;
    target_outcomes none;
    none.clear(evaluation.parameter_count);
    combination_summary empty;
    summarise_combination(none, state.values, empty);
    for (combination_result& result : evaluation.combinations)
        if (result.targets == 0) {
            result.parameters = empty.parameters;
            result.share_with_donors = empty.share_with_donors;
            result.score = empty.score;
        }
    return evaluation;
}
