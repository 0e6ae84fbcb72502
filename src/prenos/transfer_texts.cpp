/*
 * Forms the Czech console lines and the tab-separated tables of a parameter transfer as strings;
 * nothing here prints or writes a file. The three table functions share one shape: a header built
 * from the parameter labels, then one table_line per catchment in the order given. Header and rows
 * are built separately, so a change to the columns of one has to be made in the other too.
 * transfer_summary closes the report with counts over the same catchments and the paths that
 * folder_paths gives.
 */
#include "prenos/transfer_texts.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "data/column_names.h"
#include "prenos/parameter_text.h"
#include "vocabulary/paths.h"

namespace {

// A table line: the catchment's ID, its leading fields, then for each
// parameter its value from each of the given series, all tab-separated.
std::string table_line(double id, const std::string& leading_fields,
                       std::initializer_list<const std::vector<double>*> series) {
    std::string line;
    append_fixed(line, id, 0);
    line += leading_fields;
    // The first series sets the number of parameters and the others are indexed by it, so each
    // must be at least as long. Values go parameter by parameter: for ID 12 with the series 1, 2
    // and 3, 4 the line holds 12, 1, 3, 2, 4.
    const std::size_t parameters = (*series.begin())->size();
    for (std::size_t h = 0; h < parameters; ++h)
        for (const std::vector<double>* values : series) {
            line += '\t';
            append_parameter(line, (*values)[h]);
        }
    line += '\n';
    return line;
}

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

const char* source_label(parameter_source source) {
    switch (source) {
        case parameter_source::donors: return "darci";
        case parameter_source::candidates: return "kandidati";
        case parameter_source::none: break;
    }
    // The none case breaks out of the switch to here, so every path returns a label.
    return "zadne";
}

std::string chosen_combination_lines(const chosen_combination& chosen, const column_names& descriptor_names) {
    std::string text;
    // Without an evaluation file there is no rank to report, and only the line below is formed.
    if (!chosen.evaluation_file.empty())
        text += printf_text("kombinace podle souboru %s: poradi %d, kombinace c. %d\n", chosen.evaluation_file.c_str(),
                            chosen.rank, chosen.number);
    return text + printf_text("prenos parametru kombinaci deskriptoru c. %d: %s\n", chosen.number,
                              descriptor_set_label(descriptor_names, chosen.columns).c_str());
}

std::string ungauged_table_line(const catchment_table& ungauged_table) {
    return printf_text("pocet nepozorovanych povodi v souboru %s: %d\n\n", folder_paths::ungauged_descriptor_table.name,
                       ungauged_table.rows);
}

std::string catchment_line(const target_result& result) {
    std::string line = "povodi ";
    append_fixed(line, result.id, 0);
    line += ": minimalni vzdalenost ";
    append_fixed(line, result.minimum_distance, 6);
    line += ", pocet daru ";
    append_int(line, result.donor_count());
    // Donors as the source go unsaid; with candidates the line ends in ", zdroj kandidati".
    if (result.source != parameter_source::donors) line += std::string(", zdroj ") + source_label(result.source);
    line += '\n';
    return line;
}

std::string transferred_parameters_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                        const column_names& parameter_names) {
    std::string text = "ID\tpocet_daru\tzdroj";
    for (int p = 1; p <= parameter_count; ++p) text += '\t' + parameter_label(parameter_names, p);
    text += '\n';
    for (const transferred_catchment& catchment : catchments) {
        // Starts with a tab because table_line puts none after the ID: 3 donors give a tab, 3, a
        // tab and "darci".
        const std::string counts = '\t' + std::to_string(catchment.donor_count) + '\t' + source_label(catchment.source);
        text += table_line(catchment.id, counts, {&catchment.parameters});
    }
    return text;
}

std::string parameter_ranges_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                  const column_names& parameter_names) {
    std::string text = "ID";
    for (int p = 1; p <= parameter_count; ++p) {
        const std::string name = parameter_label(parameter_names, p);
        text += "\tmin_" + name + "\tmax_" + name;
    }
    text += '\n';
    // Passing smallest before largest is what puts each value under its min_ or max_ heading.
    for (const transferred_catchment& catchment : catchments)
        text += table_line(catchment.id, "", {&catchment.range.smallest, &catchment.range.largest});
    return text;
}

std::string prediction_intervals_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                      const column_names& parameter_names) {
    std::string text = "ID";
    for (int p = 1; p <= parameter_count; ++p) {
        const std::string name = parameter_label(parameter_names, p);
        text += '\t' + name + "_dolni\t" + name + "_horni";
    }
    text += '\n';
    // Expects set_prediction_intervals to have filled both bounds: a catchment with empty ones
    // would get a line with its ID alone.
    for (const transferred_catchment& catchment : catchments)
        text += table_line(catchment.id, "", {&catchment.interval_lower, &catchment.interval_upper});
    return text;
}

namespace {

// The errors behind the intervals: their count and scale per parameter.
std::string interval_errors_line(const prediction_intervals& intervals, const column_names& parameter_names) {
    std::string line = printf_text("interval %g z chyb leave-one-out pozorovanych povodi (pocet chyb, meritko):",
                                   intervals.level);
    for (std::size_t h = 0; h < intervals.parameters.size(); ++h) {
        const parameter_interval& interval = intervals.parameters[h];
        // Two parameters A and B with 40 errors each, the first on the logarithmic scale, read " A
        // 40 log, B 40 lin" after the colon. The labels count from 1, h from 0.
        line += (h == 0 ? " " : ", ") + parameter_label(parameter_names, static_cast<int>(h) + 1) + ' ' +
                std::to_string(interval.error_count) +
                (interval.scale == error_scale::logarithmic ? " log" : " lin");
    }
    return line + '\n';
}

}  // namespace

std::string transfer_summary(const std::vector<transferred_catchment>& catchments, const std::string& folder,
                             const std::string& method_tag, const prediction_intervals* intervals,
                             const column_names& parameter_names) {
    const auto count = static_cast<int>(catchments.size());
    const auto counted = [&](auto which) {
        return static_cast<int>(std::count_if(catchments.begin(), catchments.end(), which));
    };
    // A catchment without donors may still have parameters, taken from the candidates; it then
    // counts here but not among those without parameters.
    const int without_donors = counted([](const transferred_catchment& c) { return c.donor_count == 0; });
    const int without_parameters =
        counted([](const transferred_catchment& c) { return c.source == parameter_source::none; });
    // Takes the place of a catchment's ID in the file names, so the summary shows one pattern for
    // each kind of file instead of listing them all.
    const std::string id = "<id>";
    std::string text = printf_text("\npovodi bez daru: %d z %d\npovodi bez parametru: %d z %d\n", without_donors, count,
                                   without_parameters, count);
    // Null intervals leave out both this line on the errors and, below, the path of the third
    // table.
    if (intervals != nullptr) text += interval_errors_line(*intervals, parameter_names);
    text += "zapsano: " + folder_paths::transferred_parameters_file(folder, method_tag) + '\n';
    text += "zapsano: " + folder_paths::parameter_ranges_file(folder, method_tag) + '\n';
    if (intervals != nullptr) text += "zapsano: " + folder_paths::prediction_intervals_file(folder, method_tag) + '\n';
    // Each catchment has three files (distances, curve data and plot script), so 5 catchments give
    // 15. The folder is named once, hence only the last part of each path is shown.
    text += printf_text("zapsano: %d souboru povodi ve slozce %s (%s, %s, %s)\n", 3 * count, folder.c_str(),
                        file_name(folder_paths::distance_file(folder, method_tag, id)).c_str(),
                        file_name(folder_paths::curve_data_file(folder, method_tag, id)).c_str(),
                        file_name(folder_paths::plot_script_file(folder, method_tag, id)).c_str());
    return text;
}
