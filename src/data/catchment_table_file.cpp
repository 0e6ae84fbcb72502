#include "data/catchment_table_file.h"

#include <optional>
#include <string>
#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

// A line that holds data: its number in the file (from 1), its text and how
// many fields it has.
struct data_line {
    int number;
    std::string_view text;
    int fields;
};

std::vector<data_line> data_lines_of(std::string_view text) {
    std::vector<data_line> lines;
    std::vector<std::string_view> fields;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (is_blank_line(line)) return;
        split_fields(line, fields);
        lines.push_back({line_number, line, static_cast<int>(fields.size())});
    });
    return lines;
}

// The number of fields every data line must hold. It is the count that most
// data lines hold, so that a table whose first line alone has an extra column
// is blamed on that line and not on the second; equally common counts go to
// the one that comes first in the file (the first line's when it is among
// them). When most lines hold a lone field, no count of the majority is
// valid, and the first line's count is expected, at least two (an ID and one
// value).
struct expected_fields {
    int count = 2;
    bool first_line_differs = false;  // the majority's count is not the first line's
};

expected_fields expected_fields_of(const std::vector<data_line>& lines) {
    struct tally {
        int fields;
        int lines;
    };
    std::vector<tally> tallies;  // in the order the counts first occur
    for (const data_line& line : lines) {
        std::size_t t = 0;
        while (t < tallies.size() && tallies[t].fields != line.fields) ++t;
        if (t == tallies.size()) tallies.push_back({line.fields, 0});
        ++tallies[t].lines;
    }
    const tally* most = &tallies.front();
    for (const tally& t : tallies)
        if (t.lines > most->lines) most = &t;
    const int first = lines.front().fields;
    if (most->fields < 2) return {first < 2 ? 2 : first, false};
    return {most->fields, most->fields != first};
}

// The first fault of a table and what its stop message names.
enum class fault_kind { none, field_count, not_a_number, id_not_whole };
struct table_fault {
    fault_kind kind = fault_kind::none;
    const data_line* line = nullptr;
    std::string value;  // quoted, for a field that is not a number or no whole ID
};

// Checks one data line and appends its values to the table's cells. The field
// count comes first, then the fields from left to right. False at a fault.
bool read_line(const data_line& line, const expected_fields& expected, std::vector<std::string_view>& fields,
               catchment_table& table, table_fault& fault) {
    fault.line = &line;
    if (line.fields != expected.count) {
        fault.kind = fault_kind::field_count;
        return false;
    }
    split_fields(line.text, fields);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        double value = 0.0;
        if (!parse_real(fields[f], value)) {
            fault = {fault_kind::not_a_number, &line, quoted_value(fields[f])};
            return false;
        }
        // The ID names result files: 12.4 and 12 would both be written as 12.
        if (f == 0 && !is_whole_number(value)) {
            fault = {fault_kind::id_not_whole, &line, quoted_value(fields[f])};
            return false;
        }
        table.cells.push_back(value);
    }
    ++table.rows;
    return true;
}

// The table of the data lines, or its first fault.
bool read_table(const std::vector<data_line>& lines, const expected_fields& expected, catchment_table& table,
                table_fault& fault) {
    table.width = expected.count;
    table.cells.reserve(lines.size() * static_cast<std::size_t>(expected.count));
    std::vector<std::string_view> fields;
    for (const data_line& line : lines)
        if (!read_line(line, expected, fields, table, fault)) return false;
    return true;
}

}  // namespace

catchment_table parse_catchment_table(std::string_view text, const char* file_name) {
    const std::vector<data_line> lines = data_lines_of(text);
    if (lines.empty()) stop_run(stop_message::table_empty, file_name);
    const expected_fields expected = expected_fields_of(lines);
    catchment_table table;
    table_fault fault;
    if (read_table(lines, expected, table, fault)) return table;
    const data_line& line = *fault.line;
    switch (fault.kind) {
        case fault_kind::field_count: {
            // A spreadsheet's comma-separated export reads as one field a line.
            const bool commas = line.text.find(',') != std::string_view::npos;
            stop_run(stop_message::table_field_count, file_name, line.number, expected.count,
                     expected.first_line_differs ? stop_message::table_field_count_majority : "", line.fields,
                     commas ? stop_message::table_field_count_commas : "");
        }
        case fault_kind::not_a_number:
            stop_run(stop_message::table_not_a_number, file_name, line.number, fault.value.c_str());
        case fault_kind::id_not_whole:
            stop_run(stop_message::table_id_not_whole, file_name, line.number, fault.value.c_str());
        case fault_kind::none: break;
    }
    return table;
}

std::optional<catchment_table> try_parse_catchment_table(std::string_view text) {
    const std::vector<data_line> lines = data_lines_of(text);
    if (lines.empty()) return std::nullopt;
    catchment_table table;
    table_fault fault;
    if (!read_table(lines, expected_fields_of(lines), table, fault)) return std::nullopt;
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
