#include "common/man_page.h"

#include <cctype>
#include <string_view>

namespace {

// Text as roff prints it: a backslash and a minus escaped, and a line that
// would begin with a control character kept as text.
std::string roff_text(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// Each line of a text as a line of the page.
std::string roff_lines(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out += roff_text(text.substr(0, end)) + "\n";
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

std::string upper(std::string_view text) {
    std::string out;
    for (const char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The option in bold, its value's form in italics, as man pages write them.
std::string option_tag(const option_help& row) {
    std::string tag = ".TP\n";
    if (row.alias != nullptr) tag += "\\fB" + roff_text(row.alias) + "\\fR, ";
    tag += "\\fB" + roff_text(row.name) + "\\fR";
    if (row.value != nullptr) {
        const std::string value = "\\fI" + roff_text(row.value) + "\\fR";
        tag += row.value_optional ? " [" + value + "]" : " " + value;
    }
    return tag + "\n";
}

}  // namespace

std::string man_page_text(const tool_help& help, const std::vector<option_help>& rows) {
    // Paths and option names must not be broken at a hyphen, nor lines be
    // stretched between them.
    std::string page = ".TH " + upper(help.program) + " 1 \"\" \"vyber_donoru\" \"nastroje vyber_donoru\"\n.nh\n.ad l\n";
    page += ".SH NAME\n" + roff_text(help.program) + " \\- " + roff_text(help.summary) + "\n";
    page += ".SH SYNOPSIS\n.B " + roff_text(help.program) + "\n" + roff_text(help.synopsis) + "\n";
    page += ".SH DESCRIPTION\n" + roff_lines(help.description);
    page += ".SH OPTIONS\n";
    for (const option_help& row : rows) page += option_tag(row) + roff_lines(row.help);
    page += ".SH EXIT STATUS\n" + roff_lines("0 po dokoncenem behu a po --help nebo --version; 1 po chybe,\n"
                                            "jejiz zpravu nastroj vypise.");
    return page;
}
