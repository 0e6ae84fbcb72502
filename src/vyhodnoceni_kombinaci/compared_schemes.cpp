/*
 * Reads the files of the best-ranked combinations again and passes their targets, with the rank 1
 * outcomes in percent, to compare_best_targets.
 */
#include "vyhodnoceni_kombinaci/compared_schemes.h"

#include <algorithm>

#include "vocabulary/paths.h"

namespace {

std::string deviation_path_of(const run_evaluation& evaluation, int number) {
    return folder_paths::deviation_file(folder_paths::combination_folder(number), evaluation.method_tag);
}

}  // namespace

void compare_schemes(const comparison_inputs& inputs,
                     const scored_targets& scored, const std::vector<std::size_t>& order, run_evaluation& evaluation) {
    // There may be fewer ranked combinations than the limit. order holds indices into
    // evaluation.combinations, best first, so best[0] is rank 1.
    const std::size_t compared = std::min(compared_combinations, order.size());
    std::vector<combination_targets> best(compared);
    for (std::size_t rank = 0; rank < compared; ++rank) {
        const int number = evaluation.combinations[order[rank]].number;
        best[rank] = read_combination_targets(evaluation.method_tag, number, scored,
                                              inputs.rescaling);
    }
    // Rank 1 in percent of the calibrated value too, for the other measure.
    combination_targets first_percent;
    if (inputs.rescaling != nullptr && compared > 0)
        first_percent = read_combination_targets(evaluation.method_tag,
                                                 evaluation.combinations[order[0]].number, scored, nullptr);
    // Without rescaling the outcomes of best[0] are already in percent and serve directly, which
    // saves the second read. order must hold at least one combination, because order[0] gives the
    // path.
    compare_best_targets(inputs, best, inputs.rescaling != nullptr ? first_percent.outcomes : best[0].outcomes,
                         deviation_path_of(evaluation, evaluation.combinations[order[0]].number), order, evaluation);
}
