#include "data/catchment_table_file.h"

#include <algorithm>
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

// A header line names the columns: its first field is "ID" in any case, and
// it is the first line that is not blank. No ID of a catchment reads so.
bool is_header(const std::vector<std::string_view>& fields) {
    const std::string_view first = fields.front();
    return first.size() == 2 && (first[0] == 'I' || first[0] == 'i') && (first[1] == 'D' || first[1] == 'd');
}

// The lines of a table: its header line, if any, and the lines that hold data.
struct table_lines {
    std::optional<data_line> header;
    std::vector<data_line> data;
};

table_lines lines_of(std::string_view text) {
    table_lines lines;
    std::vector<std::string_view> fields;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (is_blank_line(line)) return;
        split_fields(line, fields);
        const data_line read{line_number, line, static_cast<int>(fields.size())};
        if (lines.data.empty() && !lines.header && is_header(fields)) lines.header = read;
        else lines.data.push_back(read);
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
enum class fault_kind { none, names_missing, names_extra, name_repeated, field_count, not_a_number, id_not_whole };
struct table_fault {
    fault_kind kind = fault_kind::none;
    const data_line* line = nullptr;
    std::string value;  // quoted, for a field that is not a number or no whole ID, or a repeated name
    int first_column = 0;  // a repeated name: the column that has it first, and the one that repeats it
    int second_column = 0;
};

// The header's names, one per value column and each once (compared exactly).
// False at a fault.
bool read_header(const data_line& header, const expected_fields& expected, catchment_table& table,
                 table_fault& fault) {
    fault.line = &header;
    if (header.fields != expected.count) {
        fault.kind = header.fields < expected.count ? fault_kind::names_missing : fault_kind::names_extra;
        return false;
    }
    std::vector<std::string_view> fields;
    split_fields(header.text, fields);
    for (std::size_t f = 1; f < fields.size(); ++f) {
        const auto earlier = std::find(table.names.begin(), table.names.end(), fields[f]);
        if (earlier != table.names.end()) {
            fault.kind = fault_kind::name_repeated;
            fault.value = quoted_value(fields[f]);
            fault.first_column = static_cast<int>(earlier - table.names.begin()) + 1;
            fault.second_column = static_cast<int>(f);
            return false;
        }
        table.names.emplace_back(fields[f]);
    }
    return true;
}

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
    table.lines.push_back(line.number);
    return true;
}

// The table of the lines, or its first fault from the top.
bool read_table(const table_lines& lines, const expected_fields& expected, catchment_table& table,
                table_fault& fault) {
    if (lines.header && !read_header(*lines.header, expected, table, fault)) return false;
    table.width = expected.count;
    table.cells.reserve(lines.data.size() * static_cast<std::size_t>(expected.count));
    table.lines.reserve(lines.data.size());
    std::vector<std::string_view> fields;
    for (const data_line& line : lines.data)
        if (!read_line(line, expected, fields, table, fault)) return false;
    return true;
}

}  // namespace

catchment_table parse_catchment_table(std::string_view text, const char* file_name) {
    const table_lines lines = lines_of(text);
    if (lines.data.empty()) stop_run(stop_message::table_empty, file_name);
    const expected_fields expected = expected_fields_of(lines.data);
    catchment_table table;
    table_fault fault;
    if (read_table(lines, expected, table, fault)) return table;
    const data_line& line = *fault.line;
    switch (fault.kind) {
        case fault_kind::names_missing:
            stop_run(stop_message::table_names_missing, file_name, line.number, line.fields - 1, expected.count - 1);
        case fault_kind::names_extra:
            stop_run(stop_message::table_names_extra, file_name, line.number, line.fields - 1, expected.count - 1);
        case fault_kind::name_repeated:
            stop_run(stop_message::table_name_repeated, file_name, line.number, fault.value.c_str(),
                     fault.first_column, fault.second_column);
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
    const table_lines lines = lines_of(text);
    if (lines.data.empty()) return std::nullopt;
    catchment_table table;
    table_fault fault;
    if (!read_table(lines, expected_fields_of(lines.data), table, fault)) return std::nullopt;
    return table;
}

catchment_table load_catchment_table(const input_path& input) {
    return parse_catchment_table(read_run_input(input), input.name);
}

int header_line(std::string_view text) {
    const table_lines lines = lines_of(text);
    return lines.header ? lines.header->number : 0;
}

std::vector<row_origin> table_row_origins(std::string_view text) {
    std::vector<row_origin> origins;
    std::vector<std::string_view> fields;
    for (const data_line& line : lines_of(text).data) {
        split_fields(line.text, fields);
        origins.push_back({line.number, quoted_value(fields.front())});
    }
    return origins;
}
