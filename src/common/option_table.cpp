/*
 * Builds the --help text from a tool's option rows: each row's head is laid out first, then its
 * help lines are set in a fixed column, and the rows are joined under the usage paragraph in table
 * order. A separate lookup tells whether an option was given.
 */
#include "common/option_table.h"

#include <string_view>

namespace {

// The column of the help lines, and the widest option that leaves room for
// two spaces before it.
constexpr std::size_t help_column = 28;

std::string option_head(const option_help& row) {
    std::string head = "  ";
    if (row.alias != nullptr) head += std::string(row.alias) + ", ";
    head += row.name;
    if (row.value != nullptr) head += row.value_optional ? " [" + std::string(row.value) + "]" : " " + std::string(row.value);
    return head;
}

std::string option_lines(const option_help& row) {
    // A head of up to 26 characters shares its line with the help: "  --pracovni-slozka SLOZKA" is
    // exactly 26 and gets two spaces. At 27 the help moves to the next line.
    std::string text = option_head(row);
    if (text.size() + 2 > help_column) text += "\n" + std::string(help_column, ' ');
    else text.append(help_column - text.size(), ' ');
    std::string_view help = row.help;
    while (true) {
        const std::size_t end = help.find('\n');
        text += help.substr(0, end);
        text += '\n';
        // The last line has no '\n' of its own, so npos ends the loop after it; an empty help
        // still ends its row with a line end.
        if (end == std::string_view::npos) return text;
        help.remove_prefix(end + 1);
        text.append(help_column, ' ');
    }
}

}  // namespace

std::string usage_text(const tool_help& help, const std::vector<option_help>& rows) {
    std::string text = std::string("pouziti: ") + help.program + " " + help.synopsis + "\n\n" + help.description +
                       "\nvolby:\n";
    for (const option_help& row : rows) text += option_lines(row);
    return text;
}

bool option_given(const std::vector<given_option>& given, const char* name) {
    for (const given_option& option : given)
        if (option.is(name)) return true;
    return false;
}
