/*
 * Reads the table of ungauged catchments and stops the run unless its descriptor count matches the
 * gauged one and its IDs are new and unique. The text is gone through twice: parse_catchment_table
 * gives the values, row_origins the line and spelling of each ID for the messages.
 * take_ungauged_table adds the reading of the file and the console line with the count.
 */
#include "prenos/ungauged_table.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "prenos/transfer_texts.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

const char* const file_name = folder_paths::ungauged_descriptor_table.name;

// Where each row of a table came from: its line and its ID as the file
// writes it (the reader skipped the blank lines).
struct row_origin {
    int line;
    std::string id_text;
};

std::vector<row_origin> row_origins(std::string_view text) {
    std::vector<row_origin> origins;
    std::vector<std::string_view> fields;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (is_blank_line(line)) return;
        split_fields(line, fields);
        origins.push_back({line_number, quoted_value(fields.front())});
    });
    return origins;
}

}  // namespace

catchment_table parse_ungauged_table(std::string_view text, int gauged_descriptor_count,
                                     const parameter_lookup& gauged) {
    catchment_table table = parse_catchment_table(text, file_name);
    const std::vector<row_origin> origins = row_origins(text);
    if (table.value_count() != gauged_descriptor_count)
        stop_without_pause(stop_message::transfer::descriptor_count, file_name, origins.front().line,
                           gauged_descriptor_count, table.value_count());

    // Keyed by the numeric ID, so 7 and 7.0 count as the same catchment.
    std::unordered_map<double, int> first_line;
    for (int r = 0; r < table.rows; ++r) {
        // Rows and origins pair up by index, which holds only while row_origins skips the same
        // lines as the table's reader.
        const row_origin& origin = origins[static_cast<std::size_t>(r)];
        if (gauged.row_of_id.contains(table.id(r)))
            stop_without_pause(stop_message::transfer::id_gauged, file_name, origin.line, origin.id_text.c_str());
        const auto [earlier, first] = first_line.emplace(table.id(r), origin.line);
        if (!first)
            stop_without_pause(stop_message::transfer::id_repeated, file_name, origin.line, origin.id_text.c_str(),
                               earlier->second);
    }
    return table;
}

catchment_table take_ungauged_table(int gauged_descriptor_count, const parameter_lookup& gauged) {
    catchment_table table =
        parse_ungauged_table(read_run_input(folder_paths::ungauged_descriptor_table), gauged_descriptor_count, gauged);
    console_write(ungauged_table_line(table));
    return table;
}
