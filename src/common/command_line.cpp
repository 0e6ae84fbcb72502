/*
 * Turns a tool's raw arguments into a list of options and then each option's text into a checked
 * value. parse_command_line comes first: it matches names against the tool's own table and settles
 * only whether a value is present. The tool then hands the values to the functions ending in
 * _of_option, which judge their content and return a number, a table row, a column list or the
 * text itself. A refusal in any of these ends in stop_without_pause, which does not return, so the
 * code behind a check relies on it having passed.
 */
#include "common/command_line.h"

#include <cstring>
#include <optional>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "vocabulary/codes.h"
#include "vocabulary/stop_messages.h"

namespace {

using stop_message::extra_argument;
using stop_message::missing_value;
using stop_message::unexpected_value;
using stop_message::unknown_option;

// The first matching row wins. The alias is tested for null before the comparison, since comparing
// a string with a null pointer is undefined. The result points into the caller's table, which must
// therefore outlive the options parsed from it.
const option_definition* find_definition(std::span<const option_definition> definitions, const std::string& name) {
    for (const option_definition& definition : definitions)
        if (name == definition.name || (definition.alias != nullptr && name == definition.alias)) return &definition;
    return nullptr;
}

}  // namespace

// Compares with the name in the table, not with what was typed: an option given by its alias
// answers only to its full name.
bool given_option::is(const char* name) const { return std::strcmp(definition->name, name) == 0; }

// The value is shortened before it is escaped, so the result can exceed the limit of quoted_value:
// 100 bytes of 0x01 come out as 400 characters.
std::string quoted_option_value(std::string_view value) {
    std::string quoted;
    for (const char c : quoted_value(value)) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control
        // character; as unsigned it is copied unchanged, which keeps UTF-8 text readable.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (code < 0x20 || code == 0x7f) {
            quoted += printf_text("\\x%02x", static_cast<unsigned>(code));
        } else {
            quoted += c;
        }
    }
    return quoted;
}

const method_row& method_of_option(const std::string& value) {
    const method_row* method = find_method_by_tag(value.c_str());
    if (method == nullptr) stop_without_pause(stop_message::unknown_method, quoted_option_value(value).c_str());
    return *method;
}

const deviation_kind_row& deviation_kind_of_option(const std::string& value, const char* program) {
    const deviation_kind_row* kind = find_deviation_kind_by_option(value.c_str());
    if (kind == nullptr) stop_without_pause(stop_message::deviation_kind_unknown, quoted_option_value(value).c_str(), program);
    return *kind;
}

namespace {

// A whole number from 1; any other value stops with `message`, which names
// the value as `shown` and the program.
int count_of_option(const std::string& value, const char* message, const std::string& shown, const char* program) {
    int count = 0;
    // The range is tested only after a successful parse, so "abc" and "0" end in the same stop.
    if (!parse_int(value, count) || count < 1) stop_without_pause(message, shown.c_str(), program);
    return count;
}

}  // namespace

// Two stops with different messages: "0" fails in count_of_option, while 100001 passes there and
// is refused here with the limit named.
int resample_count_of_option(const std::string& value, const char* program) {
    const int count = count_of_option(value, stop_message::resample_count_invalid, quoted_option_value(value), program);
    if (count > max_resamples)
        stop_without_pause(stop_message::resample_count_too_large, quoted_option_value(value).c_str(), max_resamples, program);
    return count;
}

int proximity_donors_of_option(const std::string& value, const char* program) {
    return count_of_option(value, stop_message::proximity_donors_invalid, quoted_option_value(value), program);
}

int nearest_donors_of_option(const std::string& value, const char* program) {
    return count_of_option(value, stop_message::nearest_donors_invalid, quoted_option_value(value), program);
}

combination_rule combination_rule_of_option(const std::string& value, const char* program) {
    const combination_rule_row* rule = find_combination_rule_by_option(value.c_str());
    if (rule == nullptr) stop_without_pause(stop_message::combination_rule_unknown, quoted_option_value(value).c_str(), program);
    return rule->code;
}

// Takes one item per pass: "1,5-9" gives {1, 1}, then {5, 9} marked as a range. An empty text, a
// doubled comma and a trailing comma all yield an empty item and so false. On false the list still
// holds the items read before the fault. Numbers are not checked against a lowest column here;
// that is left to the caller.
bool parse_column_list(std::string_view text, column_list& list) {
    list.clear();
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item.empty()) return false;
        column_list_item read;
        if (parse_int(item, read.first)) {
            read.last = read.first;
        } else if (const std::size_t dash = item.find('-', 1); dash != std::string_view::npos) {
            // The search for the dash starts at the second character, so a leading minus is never
            // taken for the separator. Equal ends are accepted: "3-3" is a range of one column.
            read.range = true;
            if (!parse_int(item.substr(0, dash), read.first) || !parse_int(item.substr(dash + 1), read.last) ||
                read.first > read.last)
                return false;
        } else {
            read.name = item;
        }
        list.push_back(std::move(read));
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

column_list coordinate_columns_of_option(const std::string& value, const char* program) {
    column_list columns;
    // A range is refused even when it covers one column, as "3-3" does.
    const auto single = [](const column_list_item& item) {
        return !item.name.empty() || (!item.range && item.first >= 1);
    };
    // Two numbers both have empty names, so their first columns decide; a number and a name always
    // differ. It indexes both items, so the condition below must test the size before calling it.
    const auto same = [&] { return columns[0].name == columns[1].name && columns[0].first == columns[1].first; };
    if (!parse_column_list(value, columns) || columns.size() != 2 || !single(columns[0]) || !single(columns[1]) ||
        same())
        stop_without_pause(stop_message::coordinate_columns_invalid, quoted_option_value(value).c_str(), program);
    return columns;
}

std::string report_tag_of_option(const std::string& value, const char* program) {
    // Spelled out as ranges rather than with isalnum, whose answer depends on the locale.
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    bool valid = !value.empty() && value.size() <= report_tag_max_length;
    for (const char c : value) valid = valid && allowed(c);
    if (!valid) stop_without_pause(stop_message::report_tag_invalid, quoted_option_value(value).c_str(), program);
    return value;
}

void stop_for_missing_value(const char* option, const char* program) {
    stop_without_pause(missing_value, option, program);
}

// Walks the arguments once, and a value taken from the next argument is skipped by advancing the
// index. Repetitions are all kept, in the order given.
std::vector<given_option> parse_command_line(const std::vector<std::string>& arguments,
                                             std::span<const option_definition> definitions, const char* program) {
    std::vector<given_option> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("-")) stop_without_pause(extra_argument, quoted_option_value(argument).c_str(), program);

        std::string name = argument;
        std::optional<std::string> attached;
        // Only the first '=' splits, so "--x=a=b" gives the value "a=b". An argument with a single
        // dash is not split and is looked up whole.
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }
        const option_definition* definition = find_definition(definitions, name);
        if (definition == nullptr) stop_without_pause(unknown_option, quoted_option_value(name).c_str(), program);
        given_option option{definition, {}};
        if (!definition->takes_value) {
            // An attached value counts even when empty, so a switch written as "--x=" is refused
            // too.
            if (attached) stop_without_pause(unexpected_value, name.c_str(), program);
        } else if (attached) {
            // "--x=" gives an empty value with has_value set, which keeps it distinct from an
            // optional value left out.
            option.value = *attached;
            option.has_value = true;
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // Only a leading "--" bars the next argument, so a negative number such as "-5" is
            // taken as the value.
            option.value = arguments[++i];
            option.has_value = true;
        } else if (!definition->value_optional) {
            stop_without_pause(missing_value, name.c_str(), program);
        }
        given.push_back(std::move(option));
    }
    return given;
}
