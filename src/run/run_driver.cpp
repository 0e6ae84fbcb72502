/*
 * Carries a run from its settings to its exit status. The input is read and checked before the
 * first combination starts, so a bad setting or table stops the run before any output folder is
 * made. The combinations then run one after another over a shared run context and one normalised
 * table. Stops arrive as exceptions and are turned into a console message and status 1 in a single
 * place.
 */
#include "run/run_driver.h"

#include <cstdio>
#include <new>

#include "common/console.h"
#include "common/run_stop.h"
#include "common/stop_messages.h"
#include "data/catchment_table_file.h"
#include "data/cross_check.h"
#include "data/descriptor_combinations.h"
#include "data/normalisation.h"
#include "run/output_folder.h"
#include "run/pause.h"
#include "run/run_settings_file.h"
#include "run/target_pipeline.h"

namespace {

void run_combination(const run_context& run, const catchment_table& normalised_table, const combination& columns,
                     int combination_number, int workers) {
    console_write(combination_announcement(columns));
    combination_context combination;
    combination.number = combination_number;
    // The folder must exist before the targets run, as their result paths are built on it.
    combination.folder = make_output_folder(combination_number);
    // Projects from the table normalised once for the whole run, so no combination normalises
    // again.
    project_combination(normalised_table, columns, combination.combination_table);
    const int targets = number_of_targets(run.settings, normalised_table.rows);
    run_targets(run, combination, targets, workers);
}

void run_stages(int workers) {
    run_context run;
    run.settings = read_run_settings();
    // Reported before the check, so the console shows the values even when the check then stops
    // the run.
    console_write(run_settings_report(run.settings));
    check_run_settings(run.settings);

    const catchment_tables tables = load_catchment_tables();
    cross_check_catchments(tables.parameter_table, tables.descriptor_table);
    // Has to wait for the tables, since the limit is the number of catchments in them.
    check_target_count(run.settings, tables.descriptor_table.rows);

    const descriptor_settings descriptors = read_descriptor_settings();
    const std::vector<combination> combination_list =
        read_combination_list(descriptors.combination_size, tables.descriptor_table.value_count());
    const catchment_table normalised_table = normalise_descriptors(tables.descriptor_table, descriptors.normalisation);

    // The parameters and the basis are the same for every combination, so they are prepared once,
    // ahead of the loop.
    run.parameters = make_parameter_lookup(tables.parameter_table);
    // Sized by n, which only a listed combination vouches for: a size with an
    // empty list would otherwise reserve curve terms for nothing.
    if (!combination_list.empty()) run.basis = make_andrews_basis(descriptors.combination_size);
    // Combinations are numbered from 1: the entry at index 0 gets number 1, which also names its
    // output folder.
    for (std::size_t v = 0; v < combination_list.size(); ++v)
        run_combination(run, normalised_table, combination_list[v], static_cast<int>(v) + 1, workers);
}

}  // namespace

int run_vyber_donoru(int workers) {
    try {
        run_stages(workers);
    } catch (const run_stop& stop) {
        // The message goes through the same console as the run's other lines, so it comes after
        // them; the flush brings it out before any wait for a key.
        console_write(stop.message);
        console_flush();
        if (stop.pause) pause_for_key();
        return 1;
    } catch (const std::bad_alloc&) {
        // Running out of memory ends with status 1 and, unlike some stops, never waits for a key.
        console_write(stop_message::out_of_memory);
        console_flush();
        return 1;
    }
    // A console log lost on a full disk must not pass for a normal end; the
    // message can only go to the error stream.
    if (!console_flush()) {
        std::fputs(stop_message::console_lost, stderr);
        return 1;
    }
    pause_for_key();
    return 0;
}
