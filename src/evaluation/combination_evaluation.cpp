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
    std::vector<double> finite_values;
    parameter_count_origin origin;
};

int targets_without_donors(const deviation_rows& deviations, const donor_count_rows& donor_counts) {
    int count = 0;
    for (std::size_t i = 0; i < donor_counts.ids.size(); ++i)
        if (donor_counts.counts[i] == 0 && deviations.index.find(donor_counts.ids[i]) >= 0) ++count;
    return count;
}

std::vector<deviation_summary> summarise_parameters(const deviation_rows& deviations,
                                                    std::vector<double>& finite_values) {
    const std::size_t c = static_cast<std::size_t>(deviations.parameter_count);
    const std::size_t targets = deviations.ids.size();
    std::vector<deviation_summary> summaries;
    for (std::size_t h = 0; h < c; ++h) {
        finite_values.clear();
        for (std::size_t row = 0; row < targets; ++row) {
            const double value = deviations.values[row * c + h];
            if (std::isfinite(value)) finite_values.push_back(value);
        }
        const int non_finite = static_cast<int>(targets - finite_values.size());
        summaries.push_back(summarise_deviations(finite_values, non_finite));
    }
    return summaries;
}

void evaluate_combination(const std::string& working_folder, const std::string& method_tag, reading_state& state,
                          run_evaluation& evaluation, combination_result& result) {
    const std::string folder = folder_paths::combination_folder(result.number);
    if (!fs::is_directory(path_in_folder(working_folder, folder)))
        stop_without_pause(evaluation_message::folder_of_results_missing, folder.c_str());

    const std::string deviation_path = folder_paths::deviation_file(folder, method_tag);
    const std::string donor_count_path = folder_paths::donor_count_file(folder, method_tag);
    const input_file deviations = read_input_file(path_in_folder(working_folder, deviation_path));
    const input_file donor_counts = read_input_file(path_in_folder(working_folder, donor_count_path));
    const bool has_deviations = deviations.status != input_status::missing;
    const bool has_donor_counts = donor_counts.status != input_status::missing;
    if (!has_deviations && !has_donor_counts) return;  // no target, or another method
    if (!has_deviations) stop_without_pause(evaluation_message::file_missing, deviation_path.c_str());
    if (!has_donor_counts) stop_without_pause(evaluation_message::file_missing, donor_count_path.c_str());

    if (deviations.status != input_status::read) stop_without_pause(evaluation_message::file_unreadable, deviation_path.c_str());
    read_deviation_text(deviations.text, deviation_path, state.origin, state.deviations);
    if (donor_counts.status != input_status::read) stop_without_pause(evaluation_message::file_unreadable, donor_count_path.c_str());
    read_donor_count_text(donor_counts.text, donor_count_path, state.donor_counts);

    result.targets = static_cast<int>(state.deviations.ids.size());
    result.without_donors = targets_without_donors(state.deviations, state.donor_counts);
    if (result.targets > 0) result.parameters = summarise_parameters(state.deviations, state.finite_values);
    evaluation.deviation_lines_passed_over += state.deviations.passed_over;
    evaluation.donor_lines_passed_over += state.donor_counts.passed_over;
}

}  // namespace

double combination_score(const std::vector<deviation_summary>& parameters) {
    if (parameters.empty()) return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (const deviation_summary& parameter : parameters) sum += parameter.median;
    return sum / static_cast<double>(parameters.size());
}

run_evaluation evaluate_run(const std::string& working_folder, const std::string& method_tag,
                            const std::vector<std::vector<int>>& combination_columns) {
    if (!fs::is_directory(path_in_folder(working_folder, folder_paths::output_folder)))
        stop_without_pause(evaluation_message::folder_of_results_missing, folder_paths::output_folder);

    run_evaluation evaluation;
    evaluation.method_tag = method_tag;
    reading_state state;
    for (std::size_t i = 0; i < combination_columns.size(); ++i) {
        combination_result result;
        result.number = static_cast<int>(i) + 1;
        result.columns = combination_columns[i];
        evaluate_combination(working_folder, method_tag, state, evaluation, result);
        evaluation.combinations.push_back(std::move(result));
    }

    // Combinations without targets get empty summaries of the same width.
    evaluation.parameter_count = state.origin.count;
    std::vector<double> none;
    for (combination_result& result : evaluation.combinations) {
        if (result.parameters.empty())
            result.parameters.assign(static_cast<std::size_t>(evaluation.parameter_count), summarise_deviations(none, 0));
        result.score = combination_score(result.parameters);
    }
    return evaluation;
}
