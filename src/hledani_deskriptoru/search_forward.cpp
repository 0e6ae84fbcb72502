/*
 * Runs the forward selection and reports it: each step goes to the console as it is reached, then
 * the steps and the last step's ranking are evaluated together and written as files. One bootstrap
 * object links the two halves, since it weighs the steps during the selection and compares them
 * afterwards. The comparison option decides whether that happens at all. The files of an earlier
 * selection that may no longer match are named to the closing report.
 */
#include "hledani_deskriptoru/search_forward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "common/console.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "common/result_file.h"
#include "hledani_deskriptoru/forward_page.h"
#include "hledani_deskriptoru/forward_selection.h"
#include "hledani_deskriptoru/search_comparison.h"
#include "hledani_deskriptoru/search_files.h"
#include "hledani_deskriptoru/search_report.h"
#include "pages/target_geojson.h"
#include "ranking/report_text.h"
#include "vocabulary/paths.h"

namespace {

std::string step_text(const combination_result& result, const column_names& names) {
    return set_label(names, result) + "  skore " + statistic_text(result.score) + "  podil s darci " +
           statistic_text(result.share_with_donors);
}

// A step on the console: the chosen set, with the bootstrap its share of
// resamples in which it beats the step before, and the runner-up.
std::string step_line(int number, const forward_step& step, const column_names& names) {
    std::string line =
        printf_text("krok %d, n=%zu: %s", number, step.chosen.columns.size(), step_text(step.chosen, names).c_str());
    // NaN marks a step that has no share to show, and the line then leaves that phrase out.
    if (!std::isnan(step.share_better))
        line += "; lepsi nez predchozi v " + statistic_text(step.share_better) + " prevzorkovani";
    // The ranking is read as best first, so index 1 is the runner-up; a step with a single
    // candidate has none.
    if (step.ranked.size() > 1) line += ";  druha nejlepsi: " + step_text(step.ranked[1], names);
    return line + "\n";
}

// Without the comparison, weigh stays an empty function and the bootstrap is not touched here. The
// step counter lives outside the callback so that it carries over from one step to the next.
forward_selection_result select_forward(const search_settings& settings, forward_bootstrap& bootstrap) {
    std::function<void(forward_step&)> weigh;
    if (settings.options.comparison) weigh = [&](forward_step& step) { weigh_step(bootstrap, step); };
    int step_number = 0;
    return forward_selection(
        settings.context, settings.pool, settings.options.max_size, settings.workers,
        [&](const forward_step& step) {
            // Printed ahead of the step's own line, to explain why step 1 then shows n=2: the step
            // number counts steps, n counts columns.
            if (step.pair_start)
                console_write("zadny jednotlivy deskriptor nema konecne skore: zacina se nejlepsi dvojici\n");
            console_write(step_line(++step_number, step, settings.descriptor_names));
        },
        weigh, settings.options.certainty);
}

}  // namespace

void search_forward(const search_settings& settings) {
    const int pool_size = static_cast<int>(settings.pool.size());
    // A max_size of 0 means no limit and leaves the phrase out. The temporary strings behind the
    // c_str() calls live until the whole expression ends, so the pointers hold while the text is
    // built.
    console_write(printf_text("hledani deskriptoru, metoda %s: postupny vyber z %d deskriptoru (%s)%s, %d cilovych "
                              "povodi\n",
                              settings.method->tag, pool_size, pool_label(settings).c_str(),
                              settings.options.max_size > 0 ? printf_text(", nejvyse %d", settings.options.max_size).c_str()
                                                            : "",
                              scored_targets(settings)) +
                  schemes_line(settings));
    std::fprintf(stderr, "pracovnich vlaken: %d\n", settings.workers);
    // Shared by the selection and the later comparison, so it must outlive both and must not be
    // made anew between them.
    forward_bootstrap bootstrap{&settings, {}};
    const forward_selection_result selection = select_forward(settings, bootstrap);
    console_write("konec: " + forward_end_text(selection, settings.descriptor_names) + "\n");

    std::vector<combination_result> chosen;
    for (const forward_step& step : selection.steps) chosen.push_back(step.chosen);
    // Needs a selection with at least one step.
    const forward_step& last = selection.steps.back();
    // One list holds two groups: the chosen sets of the steps first, then the last step's ranking.
    // It is a copy because it is moved into the evaluation, while chosen is still needed for its
    // size and its last set.
    std::vector<combination_result> combinations = chosen;
    combinations.insert(combinations.end(), last.ranked.begin(), last.ranked.end());
    run_evaluation evaluation = evaluation_of(settings, std::move(combinations));
    if (settings.options.comparison) {
        compare_forward_steps(bootstrap, chosen.size(), evaluation);
        // Set only after the comparison has been made, with the last step's set as the best one.
        evaluation.comparison->best_label = set_label(settings.descriptor_names, chosen.back());
    }
    // The table shows the steps in order; the list for a detailed run takes
    // the best sets of the last step's size, under a name of its own beside
    // the lists of --vsechny.
    std::vector<std::size_t> steps_order(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i) steps_order[i] = i;
    std::vector<std::size_t> best;
    // Indices into the second group, hence the offset. With 4 steps and 30 ranked sets, the steps
    // are 0..3, the ranking is 4..33 and the list takes 4..23.
    for (std::size_t i = 0; i < std::min(last.ranked.size(), best_list_length); ++i) best.push_back(chosen.size() + i);
    const std::string table = folder_paths::forward_table(settings.folder);
    const std::string comparison = folder_paths::forward_comparison(settings.folder);
    const std::string page = folder_paths::forward_page(settings.folder);
    const std::string list = folder_paths::forward_best_list(settings.folder, last.chosen.columns.size());
    warn_about_parameters(settings);
    write_result_file_whole(table, ranking_file_text(evaluation, steps_order));
    if (evaluation.comparison) write_result_file_whole(comparison, comparison_file_text(evaluation));
    write_result_file_whole(page, forward_page_html(selection, evaluation, settings.pool, settings.context.targets));
    write_result_file_whole(list, combination_list_text(evaluation.combinations, best));
    // The companions an earlier selection may have left: its comparison, its
    // map, its list for another last size.
    const std::string map = folder_paths::forward_targets_map(settings.folder);
    std::vector<std::string> companions{comparison, map};
    // The list's name carries its size, so a list of any size may remain: a pool of 10 gives the
    // names for 1 to 11. The names written in this run are among them too.
    for (std::size_t size = 1; size <= settings.pool.size() + 1; ++size)
        companions.push_back(folder_paths::forward_best_list(settings.folder, size));
    // Without the comparison the run ends here, and no map is written even if the evaluation is
    // mapped.
    if (!evaluation.comparison) return print_written(settings, {table, page, list}, companions);
    console_write("\n" + comparison_table(evaluation) + "\n");
    std::vector<std::string> written{table, comparison, page, list};
    if (evaluation.mapped) {
        write_result_file_whole(map, targets_geojson_text(evaluation));
        // Position 3 lies between page and list, which gives table, comparison, page, map, list.
        written.insert(written.begin() + 3, map);
    }
    print_written(settings, written, companions);
}
