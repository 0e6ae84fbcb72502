/*
 * Reads the table of ungauged catchments in two ways. take_ungauged_table parses it, checks it
 * against the gauged data, stops the run at a fault and prints the row count;
 * ungauged_descriptor_names only looks for the column names and gives an empty set when the file
 * cannot be read or parsed.
 */
#include "prenos_parametru/ungauged_table.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "data/column_names.h"
#include "prenos_parametru/transfer_texts.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

const char* const file_name = folder_paths::ungauged_descriptor_table.name;

}  // namespace

catchment_table parse_ungauged_table(std::string_view text, const catchment_table& gauged_descriptors,
                                     const parameter_lookup& gauged) {
    catchment_table table = parse_catchment_table(text, file_name);
    const std::vector<row_origin> origins = table_row_origins(text);
    const int gauged_descriptor_count = gauged_descriptors.value_count();
    if (table.value_count() != gauged_descriptor_count)
        stop_without_pause(stop_message::transfer::descriptor_count, file_name, origins.front().line,
                           gauged_descriptor_count, table.value_count());
    // The count is checked first, so that a column found here exists in both tables. Columns count
    // from 1 and 0 means agreement: a difference in column 3 is read from names[2].
    if (const int column = names_disagreement(table.names, gauged_descriptors.names); column > 0) {
        const auto c = static_cast<std::size_t>(column) - 1;
        stop_without_pause(stop_message::transfer::names_differ, file_name, header_line(text), column,
                           quoted_value(table.names[c]).c_str(), quoted_value(gauged_descriptors.names[c]).c_str());
    }

    std::unordered_map<double, int> first_line;
    for (int r = 0; r < table.rows; ++r) {
        const row_origin& origin = origins[static_cast<std::size_t>(r)];
        // Gauged IDs are tested before repeats, so a gauged ID given twice is reported as gauged,
        // at its first line.
        if (gauged.row_of_id.contains(table.id(r)))
            stop_without_pause(stop_message::transfer::id_gauged, file_name, origin.line, origin.id_text.c_str());
        const auto [earlier, first] = first_line.emplace(table.id(r), origin.line);
        if (!first)
            stop_without_pause(stop_message::transfer::id_repeated, file_name, origin.line, origin.id_text.c_str(),
                               earlier->second);
    }
    return table;
}

catchment_table take_ungauged_table(const catchment_table& gauged_descriptors, const parameter_lookup& gauged) {
    catchment_table table =
        parse_ungauged_table(read_run_input(folder_paths::ungauged_descriptor_table), gauged_descriptors, gauged);
    console_write(ungauged_table_line(table));
    return table;
}

column_names ungauged_descriptor_names() {
    const input_file file = read_input_file(folder_paths::ungauged_descriptor_table.path);
    if (file.status != input_status::read) return {};
    std::optional<catchment_table> table = try_parse_catchment_table(file.text);
    return table ? std::move(table->names) : column_names{};
}
