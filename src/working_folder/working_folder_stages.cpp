/*
 * Takes in the inputs of a run stage by stage, most stages reading a file, writing its report to
 * the console and then checking it. take_gauged_folder chains the stages for donor computations
 * and hands on the tables, while settings and rules stay in the run context. The order decides
 * what a user sees before a stop, so moving a stage changes the console output.
 */
#include "working_folder/working_folder_stages.h"

#include "common/console.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "data/cross_check.h"
#include "data/data_warnings.h"
#include "platform/folders.h"
#include "report/console_lines.h"
#include "report/data_warning_lines.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "working_folder/run_settings_file.h"

void enter_working_folder(const std::string& folder) {
    // The folder is entered only if the first test finds it; a failure of either step stops the
    // run.
    if (!is_folder(folder) || !enter_folder(folder)) stop_without_pause(stop_message::working_folder_missing, folder.c_str());
}

run_settings take_run_settings() {
    const run_settings settings = read_run_settings();
    // Reported before the check, so that a refused code has already been shown among the settings.
    console_write(run_settings_report(settings));
    check_run_settings(settings);
    return settings;
}

catchment_tables take_catchment_tables() {
    catchment_tables tables;
    tables.parameter_table = load_catchment_table(folder_paths::parameter_table);
    // Written before the second table is loaded: a stop on the descriptor table leaves these lines
    // on the console.
    console_write(parameter_table_report(tables.parameter_table));
    tables.descriptor_table = load_catchment_table(folder_paths::descriptor_table);
    console_write(descriptor_table_report(tables.descriptor_table));
    return tables;
}

void take_cross_check(const catchment_tables& tables) {
    const cross_check_result check = cross_check_catchments(tables.parameter_table, tables.descriptor_table);
    console_write(row_count_line(check.rows));
    // Every fault is logged before the gate is reached, so one run lists them all and not just the
    // first.
    for (const catchment_fault& fault : check.faults) append_error_log(error_log_line(fault));
    error_log_gate(check.faults.empty());
}

donor_rules take_donor_rules(const catchment_tables& tables) {
    donor_rules rules = read_donor_rules(tables.parameter_table, tables.descriptor_table);
    console_write(donor_rules_lines(rules));
    return rules;
}

catchment_tables take_gauged_folder(run_context& run, settings_check check) {
    run.settings = take_run_settings();
    // Runs before the tables are loaded, so a tool refuses unsuitable settings ahead of any fault
    // in the tables. A null check is skipped.
    if (check != nullptr) check(run.settings);
    catchment_tables tables = take_catchment_tables();
    take_cross_check(tables);
    run.rules = take_donor_rules(tables);
    return tables;
}

void take_data_warnings(const catchment_tables& tables, const donor_rules& rules, const catchment_table* ungauged) {
    warning_write(data_warning_lines(
        find_data_warnings(&tables.parameter_table, &tables.descriptor_table, &rules.efficiency_codes, ungauged)));
}

descriptor_settings take_descriptor_settings() {
    const descriptor_settings settings = read_descriptor_settings();
    console_write(descriptor_settings_line(settings));
    check_descriptor_settings(settings);
    return settings;
}
