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
bool is_id_name(std::string_view name) {
    return name.size() == 2 && (name[0] == 'I' || name[0] == 'i') && (name[1] == 'D' || name[1] == 'd');
}

bool is_header(const std::vector<std::string_view>& fields) { return is_id_name(fields.front()); }

// An ID written with a leading zero ("01010000", "-007"), which the number drops.
bool is_zero_led(std::string_view id) {
    if (!id.empty() && (id[0] == '+' || id[0] == '-')) id.remove_prefix(1);
    return id.size() >= 2 && id[0] == '0' && id[1] >= '0' && id[1] <= '9';
}

constexpr std::size_t listed_zero_led_ids = 10;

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
enum class fault_kind { none, names_missing, names_extra, name_repeated, name_id, field_count, not_a_number, id_not_whole };
struct table_fault {
    fault_kind kind = fault_kind::none;
    const data_line* line = nullptr;
    std::string value;  // quoted, for a field that is not a number or no whole ID, or a repeated name
    const char* note = "";  // for a field count or a field that is not a number: what to do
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
        if (is_id_name(fields[f])) {
            fault.kind = fault_kind::name_id;
            fault.value = quoted_value(fields[f]);
            fault.first_column = static_cast<int>(f);
            return false;
        }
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

// A first line none of whose fields is a number reads as a header whose
// first name is not ID ("station_id", "Kod").
bool looks_like_names(const std::vector<std::string_view>& fields) {
    double value = 0.0;
    for (const std::string_view field : fields)
        if (parse_real(field, value)) return false;
    return true;
}

// What to do about field f of a line that is not a number: a decimal comma
// ("0,5") or values separated by commas or semicolons, else for the ID a
// header's first name (on the first line) or an ID that is no number.
const char* not_a_number_note(const std::vector<std::string_view>& fields, std::size_t f, bool first_line) {
    const std::string_view field = fields[f];
    if (field.find(';') != std::string_view::npos) return stop_message::table_field_count_semicolons;
    if (field.find(',') != std::string_view::npos) {
        std::string pointed(field);
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        double value = 0.0;
        return parse_real(pointed, value) ? stop_message::decimal_comma_note : stop_message::table_field_count_commas;
    }
    if (f != 0) return "";
    return first_line && looks_like_names(fields) ? stop_message::table_header_note : stop_message::table_id_note;
}

// A line with another number of fields: values separated by semicolons or
// commas, or a first line of names whose first is not ID.
const char* field_count_note(const data_line& line, bool first_line) {
    if (line.text.find(';') != std::string_view::npos) return stop_message::table_field_count_semicolons;
    if (line.text.find(',') != std::string_view::npos) return stop_message::table_field_count_commas;
    std::vector<std::string_view> fields;
    split_fields(line.text, fields);
    return first_line && looks_like_names(fields) ? stop_message::table_header_note : "";
}

void note_zero_led_id(std::string_view id, catchment_table& table) {
    if (!is_zero_led(id)) return;
    ++table.zero_led_ids;
    if (table.zero_led_listed.size() < listed_zero_led_ids) table.zero_led_listed.push_back(quoted_value(id));
}

// Checks one data line and appends its values to the table's cells. The field
// count comes first, then the fields from left to right. False at a fault.
bool read_line(const data_line& line, bool first_line, const expected_fields& expected,
               std::vector<std::string_view>& fields, catchment_table& table, table_fault& fault) {
    fault.line = &line;
    if (line.fields != expected.count) {
        fault.kind = fault_kind::field_count;
        fault.note = field_count_note(line, first_line);
        return false;
    }
    split_fields(line.text, fields);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        double value = 0.0;
        if (!parse_real(fields[f], value)) {
            fault = {fault_kind::not_a_number, &line, quoted_value(fields[f]), not_a_number_note(fields, f, first_line)};
            return false;
        }
        // The ID names result files: 12.4 and 12 would both be written as 12.
        if (f == 0 && !is_whole_number(value)) {
            fault = {fault_kind::id_not_whole, &line, quoted_value(fields[f])};
            return false;
        }
        table.cells.push_back(value);
    }
    note_zero_led_id(fields.front(), table);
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
    // Only the first line of a table without a header may be one whose first name is not ID.
    const bool headed = lines.header.has_value();
    for (const data_line& line : lines.data)
        if (!read_line(line, !headed && &line == &lines.data.front(), expected, fields, table, fault)) return false;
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
        case fault_kind::name_id:
            stop_run(stop_message::table_name_id, file_name, line.number, fault.first_column, fault.value.c_str());
        case fault_kind::field_count:
            // A spreadsheet's comma-separated export reads as one field a line.
            stop_run(stop_message::table_field_count, file_name, line.number, expected.count,
                     expected.first_line_differs ? stop_message::table_field_count_majority : "", line.fields,
                     fault.note);
        case fault_kind::not_a_number:
            stop_run(stop_message::table_field_not_a_number, file_name, line.number, fault.value.c_str(), fault.note);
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
