/*
 * Reads the gauged tables and links catchments to their rows by ID. Coordinates come from the
 * descriptor table but are stored in the parameter table's row order, so one row index serves
 * parameters, latitude and longitude alike. Faults end the run through stop_without_pause, except
 * in gauged_table_if_readable, which returns nothing instead.
 */
#include "ranking/gauged_catchments.h"

#include <unordered_map>

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "data/geography.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

catchment_table read_gauged_table(const input_path& input) {
    return parse_catchment_table(read_input_or_stop(input.path, evaluation_message::file_missing), input.name);
}

// gauged.parameters must be filled beforehand, and latitude and longitude must be empty, because
// positions are appended to them.
void take_coordinates(const catchment_table& descriptors, const column_list& given, gauged_catchments& gauged) {
    const char* const descriptor_path = folder_paths::descriptor_table.path;
    const coordinate_columns columns =
        resolve_coordinate_columns(given, descriptors.names, descriptors.value_count(), descriptor_path);
    gauged.position_columns = columns;
    std::unordered_map<double, int> row_of_id;
    // emplace keeps the first row where an ID is repeated.
    for (int r = 0; r < descriptors.rows; ++r) row_of_id.emplace(descriptors.id(r), r);
    std::vector<geo_position> positions;
    for (int r = 0; r < gauged.parameters.rows; ++r) {
        // The two tables may list catchments in different orders, so rows are matched by ID and
        // not by position.
        const auto found = row_of_id.find(gauged.parameters.id(r));
        if (found == row_of_id.end())
            stop_without_pause(evaluation_message::catchment_missing, descriptor_path,
                               fixed_text(gauged.parameters.id(r), 0).c_str(), folder_paths::parameter_table.path);
        positions.push_back(checked_position(descriptors, found->second, columns, descriptor_path));
        gauged.latitude.push_back(positions.back().latitude);
        gauged.longitude.push_back(positions.back().longitude);
    }
    // Judged over the whole set of positions, so it waits until the loop has finished.
    gauged.coordinate_warning = swapped_columns_warning(positions, columns, descriptors.names, descriptor_path);
}

std::optional<catchment_table> gauged_table_if_readable(const input_path& input) {
    const input_file file = read_input_file(input.path);
    if (file.status != input_status::read) return std::nullopt;
    return try_parse_catchment_table(file.text);
}

int parameter_row_of(const parameter_lookup& lookup, double id, const std::string& results_path) {
    // IDs are compared as exact doubles, without any tolerance.
    const auto found = lookup.row_of_id.find(id);
    if (found == lookup.row_of_id.end())
        stop_without_pause(evaluation_message::catchment_missing, folder_paths::parameter_table.path,
                           fixed_text(id, 0).c_str(), results_path.c_str());
    return found->second;
}
