/*
 * Decides whether a target counts by finding its ID's row in the parameter table and asking the
 * donor rules about that row. Index and rules are built from one table, so their row numbers
 * agree.
 */
#include "vyhodnoceni_kombinaci/scored_targets.h"

#include "common/input_file.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

bool scored_targets::counts(double id, const std::string& path) const {
    if (every_target()) return true;
    const int row = row_of_id.find(id);
    if (row < 0) stop_without_pause(evaluation_message::target_not_gauged, path.c_str(), id);
    return rules.is_scored(row);
}

scored_targets read_scored_targets(const std::string& folder_name) {
    scored_targets scored;
    if (!donor_rules_given()) return scored;
    const input_path& parameters = folder_paths::parameter_table;
    const catchment_table parameter_table =
        parse_catchment_table(read_run_input(parameters, folder_name), parameters.name);
    scored.rules = read_donor_rules(parameter_table, parameter_table);
    // An ID that occurs twice keeps its first row, since find_or_add leaves an existing entry
    // unchanged.
    for (int r = 0; r < parameter_table.rows; ++r) scored.row_of_id.find_or_add(parameter_table.id(r), r);
    return scored;
}
