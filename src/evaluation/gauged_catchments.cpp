/*
 * Loads the calibrated parameters and, on request, coordinates from the descriptor table, and
 * brings both to one row numbering. The parameter table sets that numbering: coordinates are
 * looked up by catchment ID and appended in its row order. Problems with the files or IDs stop
 * with a message, except in parameter_table_if_readable, which returns nothing instead.
 */
#include "evaluation/gauged_catchments.h"

#include "common/input_file.h"
#include "common/number_format.h"
#include "data/catchment_table_file.h"
#include "evaluation/evaluation_error.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

using folder_paths::path_in_folder;

namespace {

catchment_table read_table(const std::string& working_folder, const input_path& input) {
    const input_file file = read_input_file(path_in_folder(working_folder, input.path));
    if (file.status == input_status::missing) stop_without_pause(evaluation_message::file_missing, input.path);
    if (file.status != input_status::read) stop_without_pause(evaluation_message::file_unreadable, input.path);
    return parse_catchment_table(file.text, input.name);
}

}  // namespace

void take_coordinates(const catchment_table& descriptors, const coordinate_columns& columns, gauged_catchments& gauged) {
    const char* const descriptor_path = folder_paths::descriptor_table.path;
    // Both columns are checked before the first row is touched. The limit is inclusive: with a
    // value_count of 12, column 12 passes and column 13 stops.
    for (const int column : {columns.latitude, columns.longitude})
        if (column > descriptors.value_count())
            stop_without_pause(stop_message::coordinate_column_missing, column, descriptor_path,
                               descriptors.value_count());
    std::unordered_map<double, int> row_of_id;
    // emplace leaves an existing entry alone, so for a repeated ID the first row counts.
    for (int r = 0; r < descriptors.rows; ++r) row_of_id.emplace(descriptors.id(r), r);
    // Walks the parameter table, not the descriptors, so that latitude[r] and longitude[r] belong
    // to parameter row r however the descriptor table is sorted. The values are appended, so both
    // vectors must be empty on entry.
    for (int r = 0; r < gauged.parameters.rows; ++r) {
        const auto found = row_of_id.find(gauged.parameters.id(r));
        if (found == row_of_id.end())
            stop_without_pause(evaluation_message::catchment_missing, descriptor_path,
                               fixed_text(gauged.parameters.id(r), 0).c_str(), folder_paths::parameter_table.path);
        const const_catchment_row row = descriptors.row(found->second);
        gauged.latitude.push_back(row[static_cast<std::size_t>(columns.latitude)]);
        gauged.longitude.push_back(row[static_cast<std::size_t>(columns.longitude)]);
    }
}

gauged_catchments read_gauged_catchments(const std::string& working_folder,
                                         const std::optional<coordinate_columns>& coordinates) {
    gauged_catchments gauged;
    // Must come before the coordinates, which are matched to these rows. The eligible and scored
    // lists stay empty here, which stands for every row.
    gauged.parameters = read_table(working_folder, folder_paths::parameter_table);
    if (coordinates) take_coordinates(read_table(working_folder, folder_paths::descriptor_table), *coordinates, gauged);
    return gauged;
}

std::optional<catchment_table> parameter_table_if_readable(const std::string& working_folder) {
    const input_file file = read_input_file(path_in_folder(working_folder, folder_paths::parameter_table.path));
    // Folds a missing and an unreadable file into the same empty result.
    if (file.status != input_status::read) return std::nullopt;
    return try_parse_catchment_table(file.text);
}

int parameter_row_of(const parameter_lookup& lookup, double id, const std::string& results_path) {
    const auto found = lookup.row_of_id.find(id);
    // IDs are compared as exact doubles; the message prints them without decimals.
    if (found == lookup.row_of_id.end())
        stop_without_pause(evaluation_message::catchment_missing, folder_paths::parameter_table.path,
                           fixed_text(id, 0).c_str(), results_path.c_str());
    return found->second;
}
