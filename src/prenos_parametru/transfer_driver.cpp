#include "prenos_parametru/transfer_driver.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#include "common/console.h"
#include "common/result_file.h"
#include "common/run_stop.h"
#include "data/column_names.h"
#include "data/geography.h"
#include "data/location_member.h"
#include "data/normalisation.h"
#include "engine/target_pass.h"
#include "prenos_parametru/catchment_positions.h"
#include "prenos_parametru/chosen_combination.h"
#include "prenos_parametru/far_targets.h"
#include "prenos_parametru/feasible_range.h"
#include "prenos_parametru/fresh_folder.h"
#include "prenos_parametru/leave_one_out_errors.h"
#include "prenos_parametru/parameter_bounds_file.h"
#include "prenos_parametru/transfer_geojson.h"
#include "prenos_parametru/transfer_options.h"
#include "prenos_parametru/transfer_page.h"
#include "prenos_parametru/transfer_texts.h"
#include "prenos_parametru/transfer_writer.h"
#include "prenos_parametru/ungauged_table.h"
#include "report/run_record.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "workers/target_pipeline.h"
#include "working_folder/working_folder_stages.h"

namespace {

// Only a screening method names donors to take parameters from.
const method_row& screening_method(const run_settings& settings) {
    const method_row* method = find_method(settings.method);
    if (method == nullptr)
        stop_without_pause(stop_message::transfer::method_without_screening, code_number(settings.method));
    return *method;
}

// Every ungauged catchment, in file order, against every gauged one; the
// scope setting does not apply. Returns their table rows; their console lines
// and per-catchment files are committed in file order meanwhile.
std::vector<transferred_catchment> transfer_catchments(const run_context& run, const donor_pool& pool,
                                                       const catchment_table& ungauged, bool fallback,
                                                       const std::string& folder, int workers) {
    std::vector<transferred_catchment> catchments(static_cast<std::size_t>(ungauged.rows));
    run_targets_in_order(ungauged.rows, workers, [&](int target, target_workspace& workspace) {
        const target_request request{ungauged.row(target).data(), -1, false, true, fallback};
        compute_target(run, pool, request, workspace, workspace.result);
        // Each target fills its own row: no two workers touch the same one.
        catchments[static_cast<std::size_t>(target)] = transferred_catchment_of(run, workspace.result);
        return transfer_output(run, folder, workspace.result);
    });
    return catchments;
}

// The combination's columns of both tables, on the gauged scale: each
// ungauged catchment is normalised by the statistics of the gauged columns,
// so its parameters never depend on which other ungauged catchments the file
// lists. Every column is normalised on its own, so taking the columns first
// gives the values vyber_donoru gives them.
struct combination_rows {
    catchment_table gauged;
    catchment_table ungauged;
};

// A location member's columns come after the normalised descriptors, from
// the locations of both tables on the gauged catchments' scale.
struct set_locations {
    catchment_locations gauged;
    catchment_locations ungauged;
};

combination_rows rows_on_gauged_scale(const catchment_table& gauged, const catchment_table& ungauged,
                                      const combination& columns, normalisation_code code,
                                      const set_locations* locations) {
    combination descriptors;
    for (const int column : columns)
        if (!is_location_member(column)) descriptors.push_back(column);
    combination_rows rows;
    project_combination(gauged, descriptors, rows.gauged);
    project_combination(ungauged, descriptors, rows.ungauged);
    const descriptor_normalisation normalisation = fit_normalisation(rows.gauged, code);
    rows.gauged = apply_normalisation(normalisation, rows.gauged);
    rows.ungauged = apply_normalisation(normalisation, rows.ungauged);
    if (locations != nullptr) {
        append_location_columns(locations->gauged, columns.back(), rows.gauged);
        append_location_columns(locations->ungauged, columns.back(), rows.ungauged);
    }
    return rows;
}

// --sada: the set's members, each descriptor within the tables.
chosen_combination chosen_set(const column_list& listed, const column_names& names, int descriptor_count) {
    const char* const path = folder_paths::descriptor_table.path;
    const combination members = members_of_list(listed, names, "--sada", path);
    for (const int column : members)
        if (!is_location_member(column) && (column < 1 || column > descriptor_count))
            stop_without_pause(stop_message::column_outside_table, "--sada", column, path, descriptor_count);
    return {0, members, "", 0};
}

// A set with location: every catchment's position on the sphere (the
// positions read and checked before), the ungauged ones on the scale of the
// gauged ones.
set_locations take_set_locations(const std::optional<coordinate_columns>& coordinates, const combination& columns,
                                 const catchment_tables& tables, const catchment_table& ungauged,
                                 const run_settings& settings, normalisation_code normalisation) {
    const std::string member = location_member_text(columns.back());
    if (!coordinates) stop_without_pause(stop_message::location_needs_coordinates, "volba --sada", member.c_str());
    check_location_metric(settings, member);
    set_locations locations{
        scaled_locations(tables.descriptor_table, *coordinates, normalise_descriptors(tables.descriptor_table, normalisation)),
        locations_of(ungauged, *coordinates)};
    locations.ungauged.scale = locations.gauged.scale;
    return locations;
}

// The calibration efficiency of every gauged catchment by its ID, where the
// efficiency table is given (empty otherwise).
std::unordered_map<double, double> efficiency_by_id(const run_context& run, const catchment_table& descriptor_table) {
    std::unordered_map<double, double> efficiency;
    for (std::size_t r = 0; r < run.rules.efficiency.size(); ++r)
        efficiency.emplace(descriptor_table.id(static_cast<int>(r)), run.rules.efficiency[r]);
    return efficiency;
}

struct table_choice {
    bool intervals = false;
    bool donor_rows = false;
};

void write_tables(const std::vector<transferred_catchment>& catchments, const run_context& run,
                  const catchment_tables& tables, const std::string& folder, const std::string& tag,
                  table_choice choice) {
    const catchment_table& parameter_table = tables.parameter_table;
    const int count = parameter_table.value_count();
    const column_names& names = parameter_table.names;
    write_result_file(folder_paths::transferred_parameters_file(folder, tag),
                      transferred_parameters_text(catchments, count, names), write_mode::replace);
    write_result_file(folder_paths::parameter_ranges_file(folder, tag), parameter_ranges_text(catchments, count, names),
                      write_mode::replace);
    if (choice.intervals) {
        write_result_file(folder_paths::prediction_intervals_file(folder, tag),
                          prediction_intervals_text(catchments, count, names), write_mode::replace);
        write_result_file(folder_paths::far_targets_file(folder, tag), far_targets_text(catchments),
                          write_mode::replace);
    }
    if (choice.donor_rows) {
        const std::unordered_map<double, double> efficiency = efficiency_by_id(run, tables.descriptor_table);
        write_result_file(folder_paths::donor_rows_file(folder, tag),
                          donor_rows_text(catchments, run.parameters, run.rules.efficiency.empty() ? nullptr : &efficiency,
                                          names),
                          write_mode::replace);
    }
}

// With --souradnice: the GeoJSON of the catchments and their donor links, and
// the page with their map.
void write_map_files(const std::vector<transferred_catchment>& catchments, const catchment_positions& positions,
                     const catchment_tables& tables, const std::string& folder, const std::string& tag,
                     const transfer_page_heading& heading, bool far_computed) {
    const catchment_table& parameter_table = tables.parameter_table;
    write_result_file(folder_paths::transfer_geojson_file(folder, tag),
                      transfer_geojson_text(catchments, positions, parameter_table.value_count(), parameter_table.names,
                                            far_computed),
                      write_mode::replace);
    write_result_file(folder_paths::transfer_page_file(folder, tag),
                      transfer_page_html(catchments, positions, heading, far_computed), write_mode::replace);
}

// The record of the run, beside its tables, written last and unannounced, so
// that the console stays what it was.
void write_record(const std::string& folder, const std::string& tag, const transfer_options& options,
                         const donor_rules& rules) {
    const std::string path = folder_paths::record_file(folder_paths::transferred_parameters_file(folder, tag));
    write_result_file(path, run_record_text(run_record_of("prenos_parametru", options.arguments, rules)),
                      write_mode::replace);
}

}  // namespace

void run_transfer(const transfer_options& options, int workers) {
    run_context run;
    const catchment_tables tables =
        take_gauged_folder(run, [](const run_settings& settings) { screening_method(settings); });
    const method_row& method = screening_method(run.settings);

    const descriptor_settings descriptors = take_descriptor_settings();
    // A set of --sada needs no list of combinations.
    const chosen_combination listed =
        options.set ? chosen_combination{}
                    : choose_combination(options.combination_number,
                                         read_combination_list(descriptors.combination_size,
                                                               tables.descriptor_table.value_count()),
                                         method, options.report_tag);
    // The ungauged table names the descriptors where the gauged one does not.
    const column_names descriptor_names =
        tables.descriptor_table.names.empty() ? ungauged_descriptor_names() : tables.descriptor_table.names;
    const chosen_combination chosen =
        options.set ? chosen_set(*options.set, descriptor_names, tables.descriptor_table.value_count()) : listed;
    console_write(chosen_combination_lines(chosen, descriptor_names));
    run.parameters = make_parameter_lookup(tables.parameter_table);
    const catchment_table ungauged_table = take_ungauged_table(tables.descriptor_table, run.parameters);
    take_data_warnings(tables, run.rules, &ungauged_table);
    const std::optional<coordinate_columns> coordinates =
        options.coordinates ? std::optional(resolve_coordinate_columns(*options.coordinates, descriptor_names,
                                                                       tables.descriptor_table.value_count(),
                                                                       folder_paths::descriptor_table.path))
                            : std::nullopt;
    const std::optional<catchment_positions> positions =
        coordinates ? std::optional(take_catchment_positions(tables.descriptor_table, ungauged_table, *coordinates))
                    : std::nullopt;
    if (positions) warning_write(positions->swapped_warning);

    const std::optional<set_locations> locations =
        has_location_member(chosen.columns)
            ? std::optional(take_set_locations(coordinates, chosen.columns, tables, ungauged_table, run.settings,
                                               descriptors.normalisation))
            : std::nullopt;
    combination_rows rows = rows_on_gauged_scale(tables.descriptor_table, ungauged_table, chosen.columns,
                                                 descriptors.normalisation, locations ? &*locations : nullptr);
    run.basis = make_andrews_basis(options.set ? projected_width(chosen.columns) : descriptors.combination_size);
    // The intervals' leave-one-out pass takes every gauged catchment as a
    // target: their curves are then computed once, for both passes.
    const bool intervals_asked = options.interval_level > 0.0;
    // The model's bounds are read, and checked, only for the intervals they cut.
    const std::vector<parameter_bound> bounds =
        intervals_asked ? take_parameter_bounds(tables.parameter_table.names, run.parameters.parameter_count())
                        : std::vector<parameter_bound>{};
    const donor_pool pool = make_donor_pool(run, std::move(rows.gauged),
                                            intervals_asked ? pool_curves::computed_once : pool_curves::per_target);
    const std::string folder = make_fresh_results_folder(folder_paths::with_report_tag(
        options.set ? folder_paths::transfer_set_folder(method.tag, columns_text(chosen.columns))
                    : folder_paths::transfer_folder(method.tag, chosen.number),
        options.report_tag));
    std::vector<transferred_catchment> catchments =
        transfer_catchments(run, pool, rows.ungauged, options.fallback_to_candidates, folder, workers);
    leave_one_out_summary pass;
    feasible_range range;
    nearest_distance_reference distances;
    summary_parts parts;
    parts.donor_rows = options.donor_rows;
    if (intervals_asked) {
        range = feasible_range_of(run, pool, bounds);
        pass = leave_one_out_intervals(run, pool, options.fallback_to_candidates, options.interval_level,
                                       range.miss_share, workers);
        distances = nearest_distance_reference_of(std::move(pass.nearest_distances));
        for (transferred_catchment& catchment : catchments) {
            set_prediction_intervals(pass.intervals, range, catchment);
            set_distance_standing(distances, catchment);
        }
        parts.intervals = &pass.intervals;
        parts.range = &range;
        parts.distances = &distances;
    }
    write_tables(catchments, run, tables, folder, method.tag, {intervals_asked, options.donor_rows});
    if (positions) {
        write_map_files(catchments, *positions, tables, folder, method.tag,
                        {method.tag, chosen.number, descriptor_set_label(descriptor_names, chosen.columns)},
                        intervals_asked);
        parts.mapped = true;
    }
    console_write(transfer_summary(catchments, folder, method.tag, parts, tables.parameter_table.names));
    write_record(folder, method.tag, options, run.rules);
}
