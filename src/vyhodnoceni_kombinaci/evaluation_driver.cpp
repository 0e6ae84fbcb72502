#include "vyhodnoceni_kombinaci/evaluation_driver.h"

#include <cstdio>
#include <optional>

#include "common/console.h"
#include "common/input_file.h"
#include "common/result_file.h"
#include "common/run_stop.h"
#include "data/column_names.h"
#include "pages/report_page.h"
#include "pages/target_geojson.h"
#include "ranking/comparison.h"
#include "ranking/gauged_catchments.h"
#include "ranking/parameter_warnings.h"
#include "ranking/ranking.h"
#include "ranking/recommendation.h"
#include "ranking/report_text.h"
#include "report/data_warning_lines.h"
#include "report/run_record.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "vyhodnoceni_kombinaci/combination_evaluation.h"
#include "vyhodnoceni_kombinaci/combination_labels.h"
#include "vyhodnoceni_kombinaci/compared_schemes.h"
#include "vyhodnoceni_kombinaci/evaluation_options.h"
#include "vyhodnoceni_kombinaci/run_method.h"

namespace {

constexpr std::size_t console_rows = 10;

void write_file(const std::string& relative, const std::string& content) {
    if (!try_write_result_file(relative, content, write_mode::replace))
        stop_without_pause(stop_message::cannot_write, relative.c_str());
}

// The gauged tables: the parameter table where the options need it, and the
// descriptor table where --souradnice needs it (with their stops, in that
// order), else each where it is at hand, for the names and the warnings only.
// The coordinates are taken once the warnings about the data are written
// (take_positions), as every tool takes them.
struct gauged_tables {
    std::optional<gauged_catchments> gauged;
    std::optional<catchment_table> descriptors;
};

gauged_tables gauged_tables_of(const evaluation_options& options) {
    gauged_tables tables;
    if (options.comparison || options.deviations == deviation_kind::spread) {
        tables.gauged.emplace();
        tables.gauged->parameters = read_gauged_table(folder_paths::parameter_table);
    } else if (std::optional<catchment_table> parameters = gauged_table_if_readable(folder_paths::parameter_table)) {
        tables.gauged.emplace();
        tables.gauged->parameters = std::move(*parameters);
    }
    tables.descriptors = options.coordinates ? read_gauged_table(folder_paths::descriptor_table)
                                             : gauged_table_if_readable(folder_paths::descriptor_table);
    return tables;
}

// With --souradnice: each gauged catchment's position, checked.
void take_positions(const evaluation_options& options, gauged_tables& tables) {
    if (!options.coordinates) return;
    take_coordinates(*tables.descriptors, *options.coordinates, *tables.gauged);
    warning_write(tables.gauged->coordinate_warning);
}

// The warnings about the data of the tables read, on the error stream.
void write_data_warnings(const gauged_tables& tables, const scored_targets& scored) {
    warning_write(data_warning_lines(find_data_warnings(tables.gauged ? &tables.gauged->parameters : nullptr,
                                                        tables.descriptors ? &*tables.descriptors : nullptr,
                                                        &scored.rules.efficiency_codes, nullptr)));
}

// The names the reports give the columns, where the tables give them: the
// parameters' only when they are as many as the results have (a table
// changed since the run would name other columns).
void take_names(const gauged_tables& tables, run_evaluation& evaluation) {
    if (tables.descriptors) evaluation.descriptor_names = tables.descriptors->names;
    if (tables.gauged && static_cast<int>(tables.gauged->parameters.names.size()) == evaluation.parameter_count)
        evaluation.parameter_names = tables.gauged->parameters.names;
}

// The spreads of the parameters, where the table is at hand; its warnings go
// to the error stream once the tables are read. They point to --odchylka
// rozpeti, so they are not written where it is in force.
std::vector<parameter_spread> spreads_with_warnings(const std::optional<gauged_catchments>& gauged,
                                                    deviation_kind deviations) {
    std::vector<parameter_spread> spreads;
    if (gauged) spreads = parameter_spreads(gauged->parameters, gauged->eligible);
    if (deviations == deviation_kind::percent)
        warning_write(parameter_warning_lines(spreads, gauged ? gauged->parameters.names : column_names{}));
    return spreads;
}

// Writes the ranking, the comparison, the page, the map and, last, the record
// of them all, removing a comparison or a map that an earlier run under the
// same name left and this one does not write; returns their console lines.
std::string write_reports(const std::string& report_tag, const run_evaluation& evaluation,
                          const std::vector<std::size_t>& order, run_record record) {
    const std::string tag = folder_paths::with_report_tag(evaluation.method_tag, report_tag);
    const std::string text_path = folder_paths::evaluation_table(tag);
    const std::string comparison_path = folder_paths::evaluation_comparison(tag);
    const std::string page_path = folder_paths::evaluation_page(tag);
    const std::string map_path = folder_paths::evaluation_targets_map(tag);
    std::vector<std::string>& written = record.written;
    const auto write = [&](const std::string& path, const std::string& content) {
        write_file(path, content);
        written.push_back(path);
    };
    write(text_path, ranking_file_text(evaluation, order));
    if (evaluation.comparison) write(comparison_path, comparison_file_text(evaluation));
    write(page_path, report_page_html(evaluation, order));
    if (evaluation.mapped) write(map_path, targets_geojson_text(evaluation));
    remove_unwritten(std::vector<std::string>{comparison_path, map_path}, written);
    std::string lines;
    for (const std::string& path : written) lines += "zapsano: " + path + "\n";
    const std::string record_path = folder_paths::record_file(text_path);
    write_file(record_path, run_record_text(record));
    // The record goes unannounced: the console stays what it was.
    return lines;
}

// The transfer to apply: the best combination of the list, or spatial
// proximity at its cross-validated choice (ranking/recommendation.h).
void recommend_transfer(const evaluation_options& options, const gauged_tables& tables, run_evaluation& evaluation) {
    run_comparison& comparison = *evaluation.comparison;
    if (!has_recommendation(comparison)) return;
    if (!proximity_recommended(comparison, "")) {
        comparison.recommendation = "prenos_parametru --kombinace " + std::to_string(comparison.best_combination);
        return;
    }
    const std::vector<int> columns = columns_of_list(*options.coordinates, tables.descriptors->names, "--souradnice",
                                                     folder_paths::descriptor_table.path);
    comparison.recommendation = proximity_command(comparison.proximity->chosen, {columns[0], columns[1]});
}

}  // namespace

void evaluate_in_folder(const evaluation_options& options, const std::vector<std::string>& arguments, int workers) {
    const char* const settings_path = folder_paths::run_settings.path;
    const char* const combinations_path = folder_paths::combination_list.path;
    const std::string method_tag = options.method_tag.empty()
                                       ? method_tag_from_settings(read_input_or_stop(settings_path, evaluation_message::file_missing))
                                       : options.method_tag;
    const std::vector<std::vector<int>> columns =
        parse_combination_labels(read_input_or_stop(combinations_path, evaluation_message::file_missing), combinations_path);

    const scored_targets scored = read_scored_targets(options.working_folder);
    gauged_tables tables = gauged_tables_of(options);
    write_data_warnings(tables, scored);
    take_positions(options, tables);
    std::optional<gauged_catchments>& gauged = tables.gauged;
    if (gauged && scored.rules.in_use) {
        // The rules are per row of the parameter table, as the gauged tables are.
        gauged->eligible = scored.rules.eligible;
        gauged->scored = scored.rules.scored;
    }
    const std::vector<parameter_spread> spreads = spreads_with_warnings(gauged, options.deviations);
    std::optional<parameter_lookup> calibrated;
    if (gauged && (options.comparison || options.deviations == deviation_kind::spread))
        calibrated = make_parameter_lookup(gauged->parameters);
    std::optional<deviation_rescaling> rescaling;
    if (options.deviations == deviation_kind::spread) rescaling = deviation_rescaling{*calibrated, spreads};

    run_evaluation evaluation = evaluate_run(method_tag, columns, scored, rescaling ? &*rescaling : nullptr);
    evaluation.deviations = options.deviations;
    evaluation.spreads = spreads;
    take_names(tables, evaluation);
    evaluation.warnings_on_page = options.comparison_options_given || scored.rules.in_use;
    const std::vector<std::size_t> order = rank_order(evaluation.combinations);
    if (options.comparison) {
        comparison_inputs inputs;
        inputs.gauged = &*gauged;
        inputs.calibrated = &*calibrated;
        inputs.rescaling = rescaling ? &*rescaling : nullptr;
        inputs.resamples = options.resamples;
        inputs.spatial_proximity = options.coordinates.has_value();
        inputs.proximity_donors = proximity_donors_of(options.proximity_donors, scored.rules);
        inputs.spreads = &spreads;
        inputs.workers = workers;
        compare_schemes(inputs, scored, order, evaluation);
        if (evaluation.comparison) recommend_transfer(options, tables, evaluation);
    }

    console_write(console_report(evaluation, order, console_rows) + "\n" +
                  write_reports(options.report_tag, evaluation, order,
                                run_record_of("vyhodnoceni_kombinaci", arguments, scored.rules)));
}
