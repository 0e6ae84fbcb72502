#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/command_line.h"

// Each option of a tool is declared once, as a row of its table: the parser,
// the --help text and the man page are made from the rows, in their order.

// What --help and the man page say of one option.
struct option_help {
    const char* name;              // "--pracovni-slozka"
    const char* value = nullptr;   // the value's form, "SLOZKA"; null: a switch
    // The help, its lines as --help breaks them ('\n' between them, none at
    // the end). In --help they stand from column 28, the first one beside the
    // option where the option leaves room for it, else on the next line.
    const char* help = "";
    const char* alias = nullptr;   // a short form, "-h", printed before the name
    bool value_optional = false;   // "[P]": the value may be left out
};

// One option of a tool whose settings are Settings: its text and what it sets.
// `apply` stops (without the pause) on a value it does not take; `program` is
// the tool's name for the messages that name its help.
template <class Settings>
struct option_row {
    option_help text;
    void (*apply)(Settings&, const given_option&, const char* program);
};

// The rows that are no option's own: the first lines of --help and the page.
struct tool_help {
    const char* program;      // "vyber_donoru"
    const char* synopsis;     // what follows the name in "pouziti: ...", "[volby]"
    const char* description;  // the paragraph under it, its lines ending in '\n'
    const char* summary;      // one line for the man page's NAME
};

template <class Settings>
struct option_table {
    tool_help help;
    std::span<const option_row<Settings>> rows;
    // The rules between options, once every given one is applied; not run
    // for --help or --version, which answer whatever else is given.
    void (*check)(Settings&, const std::vector<given_option>&) = nullptr;
};

// The text of --help: "pouziti:" line, the paragraph, "volby:" and a row a line.
std::string usage_text(const tool_help& help, const std::vector<option_help>& rows);
// Whether the command line has this option (in its long name).
bool option_given(const std::vector<given_option>& given, const char* name);

template <class Settings>
std::vector<option_help> help_rows(const option_table<Settings>& table) {
    std::vector<option_help> rows;
    for (const option_row<Settings>& row : table.rows) rows.push_back(row.text);
    return rows;
}

template <class Settings>
std::string usage_text(const option_table<Settings>& table) {
    return usage_text(table.help, help_rows(table));
}

// Reads the command line by the table (common/command_line says how) and
// applies each given option in order, a later one over an earlier; then the
// table's check. A settings struct with `arguments` keeps the command line as
// given, for the record of the run.
template <class Settings>
Settings parse_with_table(const option_table<Settings>& table, const std::vector<std::string>& arguments) {
    std::vector<option_definition> definitions;
    for (const option_row<Settings>& row : table.rows)
        definitions.push_back({row.text.name, row.text.value != nullptr, row.text.alias, row.text.value_optional});
    Settings settings;
    if constexpr (requires { settings.arguments = arguments; }) settings.arguments = arguments;
    const std::vector<given_option> given = parse_command_line(arguments, definitions, table.help.program);
    for (const given_option& option : given)
        table.rows[static_cast<std::size_t>(option.definition - definitions.data())].apply(settings, option,
                                                                                          table.help.program);
    if (table.check != nullptr && !settings.help && !settings.version) table.check(settings, given);
    return settings;
}
