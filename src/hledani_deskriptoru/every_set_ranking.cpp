/*
 * Carries the kept combinations of a whole search or a merge through to the files and the console.
 * finish_every_set takes the results out of the keeper, computes the weights, builds the
 * evaluation and ranks it; write_ranking then adds cross-validation, comparison and recommendation
 * and writes the files. The ranking is a list of indexes into evaluation.combinations, which stay
 * where they are, so the two must be passed together. At least one combination must have been
 * kept, because the first of the order is read without a check.
 */
#include "hledani_deskriptoru/every_set_ranking.h"

#include <optional>

#include "common/console.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "common/result_file.h"
#include "hledani_deskriptoru/cross_validation_text.h"
#include "hledani_deskriptoru/descriptor_weight_text.h"
#include "hledani_deskriptoru/search_comparison.h"
#include "hledani_deskriptoru/search_files.h"
#include "hledani_deskriptoru/search_report.h"
#include "ranking/ranking.h"
#include "ranking/report_text.h"
#include "vocabulary/paths.h"

namespace {

constexpr std::size_t console_rows = 10;

// The paths written and what the console shows of them (the ten best, the
// schemes, the folds).
struct ranking_output {
    std::vector<std::string> paths;
    std::string console;
};

// The best combinations on the console, with the comparison below them.
std::string best_on_console(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    // The table below appears where evaluation.comparison is set, so write_ranking calls this
    // after the comparison step.
    std::string text = "\n" + best_combinations_table(evaluation, order, console_rows);
    if (evaluation.comparison) text += "\n" + comparison_table(evaluation);
    return text + "\n";
}

// With --poloha, the best set of the other kind than the first (with location
// where the first has none, and the other way round), as a further scheme of
// the comparison; none when every set is of the first's kind.
constexpr char best_with_location_scheme[] = "nejlepsi_s_polohou";
constexpr char best_without_location_scheme[] = "nejlepsi_bez_polohy";

// The order runs from the best, so the first set whose kind differs is the best of its kind: for
// with, with, without it is the third. The result is an index into evaluation.combinations, not a
// rank. The search covers the kept sets alone, so in the best form the other kind may be absent
// though it was evaluated.
std::optional<std::size_t> best_of_other_kind(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    const bool first_located = has_location_member(evaluation.combinations[order.front()].columns);
    for (const std::size_t index : order)
        if (has_location_member(evaluation.combinations[index].columns) != first_located) return index;
    return std::nullopt;
}

// The sets for a detailed run of vyber_donoru, which lists descriptors only:
// the best of those without location.
std::vector<std::size_t> best_for_detailed_run(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    // Stays in rank order and may be shorter than best_list_length, or empty when all the kept
    // sets contain location.
    std::vector<std::size_t> best;
    for (const std::size_t index : order) {
        if (best.size() == best_list_length) break;
        if (!has_location_member(evaluation.combinations[index].columns)) best.push_back(index);
    }
    return best;
}

// The evaluation is filled step by step, so the order of the steps matters: the further schemes
// are collected first, then compared, and only then are the page and the console text made. The
// additions come by value because a section is appended to them here.
ranking_output write_ranking(const search_settings& settings, run_evaluation& evaluation,
                             const std::vector<std::size_t>& order, const fold_selection* folds,
                             page_additions additions) {
    // Declared outside the branch because further keeps a pointer to its outcomes, which must live
    // until the comparison has run. The same holds for other_kind below.
    std::optional<cross_validated> validated;
    std::vector<further_scheme> further;
    if (folds != nullptr) {
        validated = cross_validate(settings.context, *folds, settings.workers);
        further.push_back({cross_validated_scheme, &validated->outcomes});
    }
    std::optional<set_outcomes> other_kind;
    std::string other_kind_line;
    // Without the comparison there is no list of schemes to join, and without location there is no
    // second kind.
    if (settings.options.comparison && settings.options.location) {
        if (const std::optional<std::size_t> other = best_of_other_kind(evaluation, order)) {
            const combination_result& set = evaluation.combinations[*other];
            // The outcomes of this one set are computed here, for the comparison takes a scheme's
            // outcomes and not just its score.
            other_kind = outcomes_of_set(settings, set_scheme_of(settings.context, set));
            const bool located = has_location_member(set.columns);
            // A null pointer stands for percentages that cover no parameter, so the comparison is
            // not handed an empty set of them.
            further.push_back({located ? best_with_location_scheme : best_without_location_scheme, &other_kind->ranked,
                               other_kind->percent.parameter_count > 0 ? &other_kind->percent : nullptr});
            other_kind_line = printf_text("%s: c. %d (%s), skore %s\n",
                                          located ? "nejlepsi s polohou" : "nejlepsi bez polohy", set.number,
                                          set_label(settings.descriptor_names, set).c_str(),
                                          statistic_text(set.score).c_str());
        }
    }
    // The recommendation comes after the comparison and works on the same evaluation. It gets the
    // name of the cross-validated scheme, or an empty name when there were no folds.
    if (settings.options.comparison) {
        compare_best_combinations(settings, order, evaluation, further);
        recommend_transfer(settings, evaluation.combinations[order.front()], validated ? cross_validated_scheme : "",
                           evaluation);
    }
    const std::vector<std::size_t> best = best_for_detailed_run(evaluation, order);
    const int size = settings.options.size;
    warn_about_parameters(settings);
    const combination_result& first = evaluation.combinations[order.front()];
    // Must come before the files are written, since the page is made from the additions. The text
    // goes behind any section already there, so the cross-validation follows the descriptors'
    // weight.
    if (validated) additions.sections += cross_validation_section(*validated, first, settings.descriptor_names);
    ranking_output output;
    output.paths = write_search_files(settings.folder, size,
                                      "Hledani deskriptoru: vsechny kombinace " + std::to_string(size) + " deskriptoru" +
                                          (settings.options.location ? " i s polohou" : ""),
                                      evaluation, order, best, additions);
    // The line of the other kind is empty when there was no such set or no comparison, and then
    // adds nothing.
    output.console = best_on_console(evaluation, order) + other_kind_line;
    // From here on everything reads the cross-validation, so a run without folds ends here.
    if (!validated) return output;
    const std::string path = folder_paths::search_cross_validation(settings.folder, size);
    write_result_file_whole(path, cross_validation_file_text(*validated, first, settings.descriptor_names));
    output.paths.push_back(path);
    output.console += cross_validation_lines(*validated, first, settings.descriptor_names) + "\n";
    return output;
}

}  // namespace

void finish_every_set(const search_settings& settings, const every_set_plan& plan, result_keeper& keeper,
                      const fold_selection* folds) {
    // Taken before the weights and the evaluation, which both need the results. The weights come
    // first because kept is moved into the evaluation afterwards.
    std::vector<combination_result> kept = take_results(keeper);
    // A limit of 0 means that all combinations were kept; the keeper's summary is then not read,
    // and neither the weights section nor their file is made.
    const bool best_form = keeper.best > 0;
    std::vector<descriptor_weight> weights;
    if (best_form) weights = descriptor_weights(keeper.summary, kept);
    run_evaluation evaluation = evaluation_of(settings, std::move(kept));
    // The every form holds its results in number order, the best form in rank
    // order already; the order is total, so either ranks alike.
    const std::vector<std::size_t> order = rank_order(evaluation.combinations);
    const int size = settings.options.size;
    page_additions additions;
    // Passes on the number of combinations in the plan, since the evaluation holds just the kept
    // ones: with 3000000 evaluated and 100000 kept, the page could not learn the first number from
    // it.
    if (best_form)
        additions = {plan.count, descriptor_weight_section(weights, size, plan.keep_best, settings.descriptor_names)};
    ranking_output output = write_ranking(settings, evaluation, order, folds, additions);
    if (best_form) {
        const std::string descriptors = folder_paths::search_descriptor_weights(settings.folder, size);
        write_result_file_whole(descriptors,
                                descriptor_weight_file_text(weights, plan.keep_best, settings.descriptor_names));
        output.paths.push_back(descriptors);
    }
    // Printed after the files have been written, so the list of paths below closes the output.
    console_write(output.console);
    const std::string& folder = settings.folder;
    // The second list is the same in all runs and includes files that depend on the options, such
    // as the weights and the cross-validation, while output.paths holds what this run wrote.
    print_written(settings, output.paths,
                  {folder_paths::search_comparison(folder, size), folder_paths::search_targets_map(folder, size),
                   folder_paths::search_best_list(folder, size), folder_paths::search_descriptor_weights(folder, size),
                   folder_paths::search_cross_validation(folder, size)});
}
