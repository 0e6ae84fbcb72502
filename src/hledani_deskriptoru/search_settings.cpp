/*
 * Fills the settings of a search from the working folder and the options, and words parts of them
 * for the console. read_search_settings runs the steps in an order that matters: the method, the
 * pool and the detail set come first, then the normalised table and the gauged catchments, and the
 * schemes and locations are built from those. The context receives pointers to tables held in the
 * same settings object, so that object must outlive its use. The functions after it only read the
 * finished settings.
 */
#include "hledani_deskriptoru/search_settings.h"

#include <algorithm>

#include "common/console.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "data/descriptor_combinations.h"
#include "data/normalisation.h"
#include "hledani_deskriptoru/search_comparison.h"
#include "ranking/comparison.h"
#include "ranking/report_text.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "working_folder/output_folder.h"
#include "working_folder/run_settings_file.h"
#include "working_folder/working_folder_stages.h"

namespace {

// The method of the option, else that of the run settings.
const method_row* choose_method(const search_options& options, const run_settings& settings) {
    // The caller dereferences the result, so the option's tag must be one that find_method_by_tag
    // knows; the null check below covers the method of the run settings.
    if (!options.method_tag.empty()) return find_method_by_tag(options.method_tag.c_str());
    const method_row* method = find_method(settings.method);
    if (method == nullptr) stop_without_pause(stop_message::method_not_md_or_ce, code_number(settings.method));
    return method;
}

// Columns of an option, each within the descriptor table.
void check_columns(const std::vector<int>& columns, const char* option, int descriptor_count) {
    // Columns count from 1: in a table of 12 descriptors, 0 and 13 stop the run unless they stand
    // for a location member, which is no column of the table.
    for (const int column : columns)
        if (!is_location_member(column) && (column < 1 || column > descriptor_count))
            stop_without_pause(search_message::column_outside, option, column, descriptor_count);
}

// The columns of an option's list (its names among the descriptor table's),
// ascending and each once.
std::vector<int> listed_columns(const column_list& listed, const char* option, const catchment_table& descriptors) {
    std::vector<int> columns = columns_of_list(listed, descriptors.names, option, folder_paths::descriptor_table.path);
    std::sort(columns.begin(), columns.end());
    // unique drops only neighbouring repeats, hence the sort before it: 3, 1, 3 becomes 1, 3.
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

// The members of --detail: its descriptors ascending and each once, and a
// location member behind them.
std::vector<int> detail_members(const column_list& listed, const catchment_table& descriptors) {
    std::vector<int> members = members_of_list(listed, descriptors.names, "--detail", folder_paths::descriptor_table.path);
    // Only the part before the first location member is sorted and thinned, so 5, 2, 5, location
    // becomes 2, 5, location. This relies on members_of_list putting no descriptor behind a
    // location member. Without one, located is the end and the whole list is treated.
    const auto located = std::find_if(members.begin(), members.end(), is_location_member);
    std::sort(members.begin(), located);
    members.erase(std::unique(members.begin(), located), located);
    return members;
}

// The pool: the columns of --deskriptory, else every descriptor column.
std::vector<int> choose_pool(const column_list& listed, const catchment_table& descriptors) {
    const int descriptor_count = descriptors.value_count();
    std::vector<int> pool = listed_columns(listed, "--deskriptory", descriptors);
    // An empty list stands for the whole table, so a pool is empty only when the table has no
    // descriptor column.
    if (pool.empty())
        for (int column = 1; column <= descriptor_count; ++column) pool.push_back(column);
    check_columns(pool, "--deskriptory", descriptor_count);
    return pool;
}

// With location as a member: the coordinates of every catchment on the
// sphere and their scale, once the coordinates are read and checked.
void take_locations(search_settings& settings, const catchment_table& descriptors) {
    // Reading the member from the back of the list depends on the order detail_members leaves,
    // location last.
    const bool detail_located = has_location_member(settings.detail);
    if (!settings.options.location && !detail_located) return;
    const std::string member = detail_located ? location_member_text(settings.detail.back()) : "poloha";
    if (!settings.options.coordinates)
        stop_without_pause(stop_message::location_needs_coordinates, "volba --detail", member.c_str());
    check_location_metric(settings.context.run.settings, member);
    // Needs the gauged catchments and the normalised table, so both must be filled before this
    // call. The context gets its pointer only here, once there are locations to point to.
    settings.locations = scaled_locations(descriptors, settings.gauged.position_columns, settings.normalised_table);
    settings.context.locations = &settings.locations;
}

// The scheme of every set, or the grid of --schemata, and what their
// combination rules need of the calibrated parameters.
void take_schemes(search_settings& settings) {
    search_context& context = settings.context;
    context.run.scheme = settings.options.scheme;
    // The traits are made from the calibrated parameters and the catchments eligible among them,
    // so settings.gauged must already be read.
    context.run.traits = make_parameter_traits(settings.gauged.parameters, settings.gauged.eligible);
    if (settings.options.schemata) {
        context.schemes = grid_schemes(*settings.options.schemata);
        // Under the grid, location comes at several weights; summary_members and pool_label later
        // read this count to list the same location members.
        context.location_weights = location_weight_count;
    }
    // Schemes are named once a grid is given or the one scheme differs from the default; a plain
    // default run keeps its output free of them.
    context.names_schemes = settings.options.schemata.has_value() || settings.options.scheme != transfer_scheme{};
}

}  // namespace

void read_search_settings(const search_options& options, int workers, search_settings& settings) {
    settings.options = options;
    settings.workers = workers;
    run_context& run = settings.context.run;
    const catchment_tables tables = take_gauged_folder(run);
    take_data_warnings(tables, run.rules);
    check_target_count(run.settings, tables.descriptor_table.rows);
    const descriptor_settings descriptors = read_descriptor_settings();
    check_descriptor_settings(descriptors);
    settings.normalisation = descriptors.normalisation;

    settings.method = choose_method(options, run.settings);
    // The chosen method replaces the one in the run settings, so the later steps that take
    // run.settings see the option's choice.
    run.settings.method = settings.method->code;
    settings.pool = choose_pool(options.pool, tables.descriptor_table);
    settings.detail = detail_members(options.detail, tables.descriptor_table);
    check_columns(settings.detail, "--detail", tables.descriptor_table.value_count());
    settings.descriptor_names = tables.descriptor_table.names;
    // The whole table is normalised, not just the pool, because --detail may name columns outside
    // the pool.
    settings.normalised_table = normalise_descriptors(tables.descriptor_table, descriptors.normalisation);
    settings.gauged = search_gauged_catchments(tables, run.rules, options.coordinates);
    warning_write(settings.gauged.coordinate_warning);
    // The lookup points into settings.gauged.parameters, so it is made only after gauged has been
    // assigned.
    run.parameters = make_parameter_lookup(settings.gauged.parameters);
    settings.spreads = parameter_spreads(settings.gauged.parameters, settings.gauged.eligible);
    // The context's spreads stay empty under the other kinds of deviation; settings.spreads is
    // filled in either case, since the parameter warnings use it.
    if (options.deviations == deviation_kind::spread)
        for (const parameter_spread& spread : settings.spreads) settings.context.spreads.push_back(spread.spread);
    settings.context.normalised_table = &settings.normalised_table;
    take_schemes(settings);
    settings.context.targets = number_of_targets(run.settings, tables.descriptor_table.rows);
    // Comes after the detail set, the normalised table and the gauged catchments, which it reads.
    take_locations(settings, tables.descriptor_table);
    settings.proximity_donors = proximity_donors_of(options.proximity_donors, run.rules);
    // The folder is made last, so a stop in an earlier step leaves no new results folder behind.
    settings.folder = make_results_folder(
        folder_paths::with_report_tag(folder_paths::search_folder(settings.method->tag), options.report_tag));
}

int scored_targets(const search_settings& settings) {
    return static_cast<int>(scored_target_ids(settings.context).size());
}

std::vector<int> summary_members(const search_settings& settings) {
    std::vector<int> members = settings.pool;
    if (!settings.options.location) return members;
    // Location members go behind the descriptors, one for each location weight of the context.
    const std::vector<int> located = all_location_members(settings.context.location_weights);
    members.insert(members.end(), located.begin(), located.end());
    return members;
}

std::string pool_label(const search_settings& settings) {
    std::string label = descriptor_set_label(settings.descriptor_names, settings.pool);
    if (!settings.options.location) return label;
    // The text closes one parenthesis and opens another, so it suits a caller that prints the
    // label inside its own pair.
    return label + ") a polohy (" + columns_text(all_location_members(settings.context.location_weights));
}

std::string schemes_line(const search_settings& settings) {
    const search_context& context = settings.context;
    if (!context.names_schemes) return "";
    if (!settings.options.schemata) return "schema prenosu: " + scheme_text(context.run.scheme) + "\n";
    const scheme_grid& grid = *settings.options.schemata;
    std::string donors;
    // A donor rule of 0 is shown as a word instead of a number: 0, 1, 5 gives "kandidati, 1, 5".
    for (const int k : grid.donor_rules) donors += (donors.empty() ? "" : ", ") + (k == 0 ? "kandidati" : std::to_string(k));
    std::string rules;
    for (const combination_rule rule : grid.combination_rules)
        rules += (rules.empty() ? "" : ", ") + std::string(find_combination_rule(rule)->option_value);
    // The count is that of the schemes take_schemes put in the context, so the line agrees with
    // what is searched, not with a product of the two lists.
    return printf_text("schemata prenosu: %zu u kazde sady (darci: %s nejblizsich; slouceni: %s), skore sady je skore "
                       "jejiho nejlepsiho schematu\n",
                       context.schemes.size(), donors.c_str(), rules.c_str());
}
