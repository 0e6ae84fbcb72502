/*
 * Turns an evaluated set of combinations into the result files of one search size and collects
 * their paths as it goes. The table and the page are written every time; the comparison, the map
 * and the list of best combinations depend on what the evaluation and the caller supply. The
 * list's text is built by a function that other searches can share.
 */
#include "hledani_deskriptoru/search_files.h"

#include "common/result_file.h"
#include "data/descriptor_combinations.h"
#include "pages/target_geojson.h"
#include "ranking/report_text.h"
#include "vocabulary/paths.h"

// Each column leaves a tab behind it and the last tab becomes the line's end: texts a and b give
// "a\tb\t", then "a\tb\n". A combination needs at least one column, since otherwise the replaced
// character would belong to the line before.
std::string combination_list_text(const std::vector<combination_result>& combinations,
                                  const std::vector<std::size_t>& indices) {
    std::string list;
    for (const std::size_t index : indices) {
        for (const int column : combinations[index].columns) list += columns_text({column}) + '\t';
        list.back() = '\n';
    }
    return list;
}

std::vector<std::string> write_search_files(const std::string& folder, int size, const std::string& heading,
                                            const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                                            const std::vector<std::size_t>& best_of_size,
                                            const page_additions& additions) {
    const std::string table = folder_paths::search_table(folder, size);
    const std::string comparison = folder_paths::search_comparison(folder, size);
    const std::string page = folder_paths::search_page(folder, size);
    write_result_file_whole(table, ranking_file_text(evaluation, order));
    std::vector<std::string> written{table};
    if (evaluation.comparison) {
        write_result_file_whole(comparison, comparison_file_text(evaluation));
        written.push_back(comparison);
    }
    write_result_file_whole(page, report_page_html(evaluation, order, heading, page_table_rows, additions));
    written.push_back(page);
    if (evaluation.mapped) {
        const std::string map = folder_paths::search_targets_map(folder, size);
        write_result_file_whole(map, targets_geojson_text(evaluation));
        written.push_back(map);
    }
    // Without best combinations no list is written, and the returned paths end here.
    if (best_of_size.empty()) return written;

    const std::string best = folder_paths::search_best_list(folder, size);
    write_result_file_whole(best, combination_list_text(evaluation.combinations, best_of_size));
    written.push_back(best);
    return written;
}
