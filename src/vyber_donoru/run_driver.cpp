/*
 * Runs the leave-one-out of one working folder: the tables and settings are taken and checked
 * first, then the listed combinations are computed one after another. The descriptors are
 * normalised once for the whole table, and each combination projects its own columns from that
 * result. The combinations share one run_context, so its parameters and basis have to be set
 * before the first of them starts. Within a combination the targets are spread over the workers.
 */
#include "vyber_donoru/run_driver.h"

#include "common/console.h"
#include "data/descriptor_combinations.h"
#include "data/normalisation.h"
#include "engine/target_pass.h"
#include "entry/run_tool.h"
#include "report/console_lines.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "vyber_donoru/leave_one_out_writer.h"
#include "workers/target_pipeline.h"
#include "working_folder/output_folder.h"
#include "working_folder/run_settings_file.h"
#include "working_folder/working_folder_stages.h"

namespace {

// Leave-one-out: each of the first targets rows of the pool in turn is the
// target, with every other row as its possible donors.
void run_combination(const run_context& run, const catchment_table& normalised_table, const combination& columns,
                     int combination_number, int workers) {
    console_write(combination_announcement(columns));
    const std::string folder = make_results_folder(folder_paths::combination_folder(combination_number));
    catchment_table combination_table;
    project_combination(normalised_table, columns, combination_table);
    // The projected table is moved into the pool and must not be read afterwards, which is why the
    // target count below takes its rows from normalised_table.
    const donor_pool pool = make_donor_pool(run, std::move(combination_table), pool_curves::per_target);
    const int targets = number_of_targets(run.settings, normalised_table.rows);
    run_targets_in_order(targets, workers, [&](int target, target_workspace& workspace) {
        const target_request request{pool.table_row(target), pool.pool_row_of(target), true, true, false};
        compute_target(run, pool, request, workspace, workspace.result);
        return leave_one_out_output(run, folder, workspace.result);
    });
}

}  // namespace

void run_leave_one_out(int workers) {
    run_context run;
    const catchment_tables tables = take_gauged_folder(run);
    take_data_warnings(tables, run.rules);
    // Comes before the loop over combinations, because run_combination makes its results folder
    // before it computes anything.
    check_target_count(run.settings, tables.descriptor_table.rows);

    const descriptor_settings descriptors = take_descriptor_settings();
    const std::vector<combination> combination_list =
        read_combination_list(descriptors.combination_size, tables.descriptor_table.value_count());
    const catchment_table normalised_table = normalise_descriptors(tables.descriptor_table, descriptors.normalisation);

    run.parameters = make_parameter_lookup(tables.parameter_table);
    // Sized by n, which only a listed combination vouches for: a size with an
    // empty list would otherwise reserve curve terms for nothing.
    if (!combination_list.empty()) run.basis = make_andrews_basis(descriptors.combination_size);
    // Folder numbers are list positions counted from 1, so combination_list[0] writes to the
    // folder of combination 1. With an empty list nothing runs and no folder is made.
    for (std::size_t v = 0; v < combination_list.size(); ++v)
        run_combination(run, normalised_table, combination_list[v], static_cast<int>(v) + 1, workers);
}

int run_vyber_donoru(int workers, bool pause) {
    return run_in_folder([&] { run_leave_one_out(workers); }, stdout, pause);
}
