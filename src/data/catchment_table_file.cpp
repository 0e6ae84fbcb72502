#include "data/catchment_table_file.h"

#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

// Checks one data line and appends its values to the table's cells. The field
// count comes first, then the fields from left to right.
void read_line(const std::vector<std::string_view>& fields, int line_number, const char* file_name,
               catchment_table& table) {
    if (table.width == 0) {
        if (fields.size() < 2) stop_run(stop_message::table_field_count, file_name, line_number, 2,
                                        static_cast<int>(fields.size()));
        table.width = static_cast<int>(fields.size());
    } else if (fields.size() != static_cast<std::size_t>(table.width)) {
        stop_run(stop_message::table_field_count, file_name, line_number, table.width,
                 static_cast<int>(fields.size()));
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
        double value = 0.0;
        if (!parse_real(fields[f], value))
            stop_run(stop_message::table_not_a_number, file_name, line_number, quoted_value(fields[f]).c_str());
        // The ID names result files: 12.4 and 12 would both be written as 12.
        if (f == 0 && !is_whole_number(value))
            stop_run(stop_message::table_id_not_whole, file_name, line_number, quoted_value(fields[f]).c_str());
        table.cells.push_back(value);
    }
    ++table.rows;
}

}  // namespace

catchment_table parse_catchment_table(std::string_view text, const char* file_name) {
    catchment_table table;
    std::vector<std::string_view> fields;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (is_blank_line(line)) return;
        split_fields(line, fields);
        read_line(fields, line_number, file_name, table);
    });
    if (table.rows == 0) stop_run(stop_message::table_empty, file_name);
    return table;
}

catchment_table load_catchment_table(const input_path& input) {
    return parse_catchment_table(read_run_input(input), input.name);
}

std::vector<row_origin> table_row_origins(std::string_view text) {
    std::vector<row_origin> origins;
    std::vector<std::string_view> fields;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (is_blank_line(line)) return;
        split_fields(line, fields);
        origins.push_back({line_number, quoted_value(fields.front())});
    });
    return origins;
}
