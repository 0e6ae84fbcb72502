/*
 * Turns the results of the transfer into text: the console line of a catchment, the tab-separated
 * tables and the closing summary. Each function builds a string from its arguments and returns it;
 * printing and writing to disk are left to the caller. The parameter, range and interval tables
 * form their rows through table_line, while the donor rows write exact values through
 * append_exact. The summary joins one-line helpers, some of which return an empty string and so
 * drop out.
 */
#include "prenos_parametru/transfer_texts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "data/column_names.h"
#include "prenos_parametru/donor_weights.h"
#include "prenos_parametru/parameter_text.h"
#include "vocabulary/paths.h"

namespace {

// A table line: the catchment's ID, its leading fields, then for each
// parameter its value from each of the given series, all tab-separated.
std::string table_line(double id, const std::string& leading_fields,
                       std::initializer_list<const std::vector<double>*> series) {
    std::string line;
    append_fixed(line, id, 0);
    line += leading_fields;
    // The first series sets the number of parameters. The list has to hold at least one series,
    // and the others have to be as long as the first, since they are read at the same positions
    // without a check.
    const std::size_t parameters = (*series.begin())->size();
    // Parameters run outside and series inside, so two series alternate: lower 1, upper 1, lower
    // 2, upper 2. The headers of the range and interval tables name their columns in this same
    // order.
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
        // There is no default label: whatever leaves the switch without a return, none included,
        // is called zadne below.
        case parameter_source::none: break;
    }
    return "zadne";
}

std::string chosen_combination_lines(const chosen_combination& chosen, const column_names& descriptor_names) {
    std::string text;
    if (!chosen.evaluation_file.empty())
        text += printf_text("kombinace podle souboru %s: poradi %d, kombinace c. %d\n", chosen.evaluation_file.c_str(),
                            chosen.rank, chosen.number);
    // A number of 0 means the descriptors were given with --sada, so no place in a combination
    // list can be named. This return leaves out what text holds; only a numbered combination
    // carries the line on its evaluation file.
    if (chosen.number == 0)
        return printf_text("prenos parametru sadou deskriptoru zadanou volbou --sada: %s\n",
                           descriptor_set_label(descriptor_names, chosen.columns).c_str());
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
    // The usual source, the donors, goes unnamed. A catchment with a smallest distance of 0.25, no
    // donors and its parameters from the candidates reads "minimalni vzdalenost 0.250000, pocet
    // daru 0, zdroj kandidati".
    if (result.source != parameter_source::donors) line += std::string(", zdroj ") + source_label(result.source);
    line += '\n';
    return line;
}

std::string transferred_parameters_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                        const column_names& parameter_names) {
    std::string text = "ID\tpocet_daru\tzdroj";
    // The labels count from 1, while the parameter vectors count from 0. parameter_count has to
    // equal the length of each catchment's parameters, or the header and the rows would have
    // different numbers of columns.
    for (int p = 1; p <= parameter_count; ++p) text += '\t' + parameter_label(parameter_names, p);
    text += '\n';
    for (const transferred_catchment& catchment : catchments) {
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
    // The bounds are there only after set_prediction_intervals has run on the catchment. Before
    // that both vectors are empty, and its line would hold the ID alone under a full header.
    for (const transferred_catchment& catchment : catchments)
        text += table_line(catchment.id, "", {&catchment.interval_lower, &catchment.interval_upper});
    return text;
}

std::string far_targets_text(const std::vector<transferred_catchment>& catchments) {
    std::string text = "ID\tminimalni_vzdalenost\tpercentil\tdaleko\n";
    // set_distance_standing has to come first: the percentile starts as 0 and far as false, which
    // would print as 0.0 and 0 and look like real results.
    for (const transferred_catchment& catchment : catchments) {
        append_fixed(text, catchment.id, 0);
        text += '\t';
        append_fixed(text, catchment.minimum_distance, 6);
        text += '\t';
        if (std::isnan(catchment.distance_percentile))
            text += "nan";
        else
            append_fixed(text, catchment.distance_percentile, 1);
        text += catchment.far ? "\t1\n" : "\t0\n";
    }
    return text;
}

namespace {

void append_exact(std::string& out, double value) {
    out += '\t';
    if (std::isnan(value))
        out += "nan";
    else
        append_shortest(out, value);
}

}  // namespace

std::string donor_rows_text(const std::vector<transferred_catchment>& catchments, const parameter_lookup& parameters,
                            const std::unordered_map<double, double>* efficiency, const column_names& parameter_names) {
    const int count = parameters.parameter_count();
    std::string text = "ID\tID_darce\tvzdalenost\tvaha";
    if (efficiency != nullptr) text += "\tucinnost";
    for (int p = 1; p <= count; ++p) text += '\t' + parameter_label(parameter_names, p);
    text += '\n';
    for (const transferred_catchment& catchment : catchments) {
        if (catchment.source == parameter_source::none) continue;
        // The weights are normalised over all sources of the catchment at once, before the loop,
        // and paired with them by position: weights[i] belongs to sources[i].
        const std::vector<double> weights = normalised_weights(catchment.sources);
        for (std::size_t i = 0; i < catchment.sources.size(); ++i) {
            const screening_record& source = catchment.sources[i];
            append_fixed(text, catchment.id, 0);
            text += '\t';
            append_fixed(text, source.id, 0);
            append_exact(text, source.distance);
            append_exact(text, weights[i]);
            // at throws std::out_of_range for an ID the table lacks, so an efficiency table, when
            // given, has to cover every source.
            if (efficiency != nullptr) append_exact(text, efficiency->at(source.id));
            const const_catchment_row row = parameters.row(source.id);
            // The parameters are at positions 1 to count of the row, which is why p is used
            // without taking 1 off, unlike the parameter vectors elsewhere, which start at 0.
            for (int p = 1; p <= count; ++p) append_exact(text, row[static_cast<std::size_t>(p)]);
            text += '\n';
        }
    }
    return text;
}

namespace {

// The errors behind the intervals: their count and scale per parameter.
std::string interval_errors_line(const prediction_intervals& intervals, const column_names& parameter_names) {
    std::string line = printf_text("interval %g z chyb leave-one-out pozorovanych povodi (pocet chyb, meritko):",
                                   intervals.level);
    for (std::size_t h = 0; h < intervals.parameters.size(); ++h) {
        const parameter_interval& interval = intervals.parameters[h];
        // Two parameters labelled p1 and p2 with 40 errors each, the first on the logarithmic
        // scale, add " p1 40 log, p2 40 lin" after the colon.
        line += (h == 0 ? " " : ", ") + parameter_label(parameter_names, static_cast<int>(h) + 1) + ' ' +
                std::to_string(interval.error_count) +
                (interval.scale == error_scale::logarithmic ? " log" : " lin");
    }
    return line + '\n';
}

// The range the intervals were cut to; nothing where none is cut.
std::string range_line(const feasible_range& range, const prediction_intervals& intervals) {
    const bool any_cut = std::any_of(intervals.parameters.begin(), intervals.parameters.end(),
                                     [](const parameter_interval& interval) { return interval.cut; });
    if (!any_cut) return "";
    return range.from_file ? std::string("intervaly oriznuty na meze ze souboru ") +
                                 folder_paths::parameter_bounds.path +
                                 " (u parametru v nem neuvedenych na rozsah kalibrovanych hodnot moznych darcu)\n"
                           : "intervaly oriznuty na rozsah kalibrovanych hodnot moznych darcu\n";
}

// The parameters whose intervals are not cut, since the range of so few
// calibrated values would hold a further one with less than the
// probability: each with its number of values; nothing when every interval
// is cut.
std::string uncut_intervals_line(const prediction_intervals& intervals, const feasible_range& range,
                                 const column_names& parameter_names) {
    std::string named;
    // The choice was made earlier and is only read here from cut. The formula in the message gives
    // the reason: 10 calibrated values give 9/11, about 0.82, which is below a level of 0.9, while
    // 19 give 18/20, just 0.9.
    for (std::size_t h = 0; h < intervals.parameters.size(); ++h)
        if (!intervals.parameters[h].cut)
            named += (named.empty() ? " " : ", ") + parameter_label(parameter_names, static_cast<int>(h) + 1) +
                     printf_text(" (%d hodnot)", range.calibrated_values[h]);
    if (named.empty()) return "";
    return printf_text("intervaly neoriznuty, rozsah m kalibrovanych hodnot drzi dalsi hodnotu s pravdepodobnosti "
                       "jen (m - 1)/(m + 1), pod %g (meze modelu dava soubor %s):",
                       intervals.level, folder_paths::parameter_bounds.path) +
           named + '\n';
}

// The parameters whose cut intervals span at least 90 % of the range for
// some catchment, with how many; nothing when there are none.
std::string broad_intervals_line(const std::vector<transferred_catchment>& catchments, const feasible_range& range,
                                 const column_names& parameter_names) {
    std::string named;
    for (std::size_t h = 0; h < range.lower.size(); ++h) {
        int broad = 0;
        for (const transferred_catchment& catchment : catchments)
            broad += covers_most_of_range(range.lower[h], range.upper[h], catchment.interval_lower[h],
                                          catchment.interval_upper[h]);
        if (broad == 0) continue;
        named += (named.empty() ? " " : ", ") + parameter_label(parameter_names, static_cast<int>(h) + 1) +
                 printf_text(" (%d z %d povodi)", broad, static_cast<int>(catchments.size()));
    }
    if (named.empty()) return "";
    return "interval pokryva aspon 90 % rozsahu parametru a o hodnote malo vypovida:" + named + '\n';
}

// The catchments beyond the gauged catchments' 95th percentile of the
// smallest distance: their count and the first ten.
std::string far_targets_line(const std::vector<transferred_catchment>& catchments,
                             const nearest_distance_reference& reference) {
    const std::size_t m = reference.sorted.size();
    // The smallest value with at least 95 % of the sorted distances at or below it: (19m + 19)/20
    // in whole numbers is 0.95 m rounded up, and 1 comes off for the index. With m = 20 that is
    // index 18; with m = 10 it is index 9, the largest. An empty reference is taken apart, since 0
    // - 1 would wrap round in an unsigned type. The distances have to be in ascending order.
    const double threshold = m == 0 ? std::nan("") : reference.sorted[(19 * m + 19) / 20 - 1];
    std::string ids;
    int far = 0;
    for (const transferred_catchment& catchment : catchments) {
        if (!catchment.far) continue;
        // Counts each far catchment but names only the first ten, so the total in the line stays
        // right. With 12 far ones the list ends in ", ..." after the tenth ID; with 10 it does
        // not.
        if (++far <= 10) {
            ids += far == 1 ? ": " : ", ";
            append_fixed(ids, catchment.id, 0);
        }
    }
    if (far > 10) ids += ", ...";
    std::string line = printf_text("povodi daleko od pozorovanych: %d z %d (minimalni vzdalenost nad 95. percentilem ",
                                   far, static_cast<int>(catchments.size()));
    append_fixed(line, threshold, 6);
    return line + " minimalnich vzdalenosti pozorovanych povodi leave-one-out)" + ids + '\n';
}

}  // namespace

std::string transfer_summary(const std::vector<transferred_catchment>& catchments, const std::string& folder,
                             const std::string& method_tag, const summary_parts& parts,
                             const column_names& parameter_names) {
    // When intervals is set, range and distances have to be set too: both are dereferenced below
    // without a test of their own.
    const prediction_intervals* intervals = parts.intervals;
    const auto count = static_cast<int>(catchments.size());
    const auto counted = [&](auto which) {
        return static_cast<int>(std::count_if(catchments.begin(), catchments.end(), which));
    };
    // A catchment served by the candidates for want of donors is in the first count only: of 10
    // catchments, 3 without donors, 2 of them served by the candidates, give "3 z 10" and then "1
    // z 10".
    const int without_donors = counted([](const transferred_catchment& c) { return c.donor_count == 0; });
    const int without_parameters =
        counted([](const transferred_catchment& c) { return c.source == parameter_source::none; });
    // A placeholder passed through the same path functions as real IDs, so the names shown follow
    // the pattern of the files without listing each one.
    const std::string id = "<id>";
    std::string text = printf_text("\npovodi bez daru: %d z %d\npovodi bez parametru: %d z %d\n", without_donors, count,
                                   without_parameters, count);
    if (intervals != nullptr) {
        text += interval_errors_line(*intervals, parameter_names);
        text += range_line(*parts.range, *intervals);
        text += uncut_intervals_line(*intervals, *parts.range, parameter_names);
        text += broad_intervals_line(catchments, *parts.range, parameter_names);
        text += far_targets_line(catchments, *parts.distances);
    }
    text += "zapsano: " + folder_paths::transferred_parameters_file(folder, method_tag) + '\n';
    text += "zapsano: " + folder_paths::parameter_ranges_file(folder, method_tag) + '\n';
    if (intervals != nullptr) {
        text += "zapsano: " + folder_paths::prediction_intervals_file(folder, method_tag) + '\n';
        text += "zapsano: " + folder_paths::far_targets_file(folder, method_tag) + '\n';
    }
    if (parts.donor_rows) text += "zapsano: " + folder_paths::donor_rows_file(folder, method_tag) + '\n';
    if (parts.mapped) {
        text += "zapsano: " + folder_paths::transfer_geojson_file(folder, method_tag) + '\n';
        text += "zapsano: " + folder_paths::transfer_page_file(folder, method_tag) + '\n';
    }
    // Three per catchment, as transfer_output makes them: distances, curve data and plot script.
    // Five catchments give 15. A file added there has to be counted and named here.
    text += printf_text("zapsano: %d souboru povodi ve slozce %s (%s, %s, %s)\n", 3 * count, folder.c_str(),
                        file_name(folder_paths::distance_file(folder, method_tag, id)).c_str(),
                        file_name(folder_paths::curve_data_file(folder, method_tag, id)).c_str(),
                        file_name(folder_paths::plot_script_file(folder, method_tag, id)).c_str());
    return text;
}
