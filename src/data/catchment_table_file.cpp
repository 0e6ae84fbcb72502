#include "data/catchment_table_file.h"

#include <optional>
#include <string>
#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

// The first fault of a table and what its stop message names.
enum class fault_kind { field_count, not_a_number, id_not_whole, empty };
struct table_fault {
    fault_kind kind = fault_kind::empty;
    int line = 0;
    int expected = 0;
    int found = 0;
    std::string value;
};

// Checks one data line and appends its values to the table's cells. The field
// count comes first, then the fields from left to right. False at a fault.
bool read_line(const std::vector<std::string_view>& fields, int line_number, catchment_table& table,
               table_fault& fault) {
    const bool first = table.width == 0;
    if (first ? fields.size() < 2 : fields.size() != static_cast<std::size_t>(table.width)) {
        fault = {fault_kind::field_count, line_number, first ? 2 : table.width, static_cast<int>(fields.size()), {}};
        return false;
    }
    table.width = static_cast<int>(fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f) {
        double value = 0.0;
        if (!parse_real(fields[f], value)) {
            fault = {fault_kind::not_a_number, line_number, 0, 0, quoted_value(fields[f])};
            return false;
        }
        // The ID names result files: 12.4 and 12 would both be written as 12.
        if (f == 0 && !is_whole_number(value)) {
            fault = {fault_kind::id_not_whole, line_number, 0, 0, quoted_value(fields[f])};
            return false;
        }
        table.cells.push_back(value);
    }
    ++table.rows;
    return true;
}

// The table of the text, or its first fault; a table without rows is one.
bool read_table(std::string_view text, catchment_table& table, table_fault& fault) {
    std::vector<std::string_view> fields;
    bool whole = true;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (!whole || is_blank_line(line)) return;
        split_fields(line, fields);
        whole = read_line(fields, line_number, table, fault);
    });
    if (whole && table.rows == 0) {
        fault = {fault_kind::empty, 0, 0, 0, {}};
        return false;
    }
    return whole;
}

}  // namespace

catchment_table parse_catchment_table(std::string_view text, const char* file_name) {
    catchment_table table;
    table_fault fault;
    if (read_table(text, table, fault)) return table;
    switch (fault.kind) {
        case fault_kind::field_count:
            stop_run(stop_message::table_field_count, file_name, fault.line, fault.expected, fault.found);
        case fault_kind::not_a_number:
            stop_run(stop_message::table_not_a_number, file_name, fault.line, fault.value.c_str());
        case fault_kind::id_not_whole:
            stop_run(stop_message::table_id_not_whole, file_name, fault.line, fault.value.c_str());
        case fault_kind::empty: break;
    }
    stop_run(stop_message::table_empty, file_name);
}

std::optional<catchment_table> try_parse_catchment_table(std::string_view text) {
    catchment_table table;
    table_fault fault;
    if (!read_table(text, table, fault)) return std::nullopt;
    return table;
}

catchment_table load_catchment_table(const input_path& input) {
    return parse_catchment_table(read_run_input(input), input.name);
}
