#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All input files of a run are read through this one reader: the whole file at
// once, a UTF-8 byte-order mark at its start dropped. Returns nothing when the
// file cannot be opened.
std::optional<std::string> read_input_file(const std::string& path);

// Calls visit(line_number, line) for every line of a text, numbered from 1.
// A line ends at '\n'; a last line without it is still a line; one '\r' right
// before the line end is dropped.
template <class Visit>
void for_each_line(std::string_view text, Visit&& visit) {
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(++number, line);
    }
}

// The fields of a table line: runs of characters between tabs and spaces.
void split_fields(std::string_view line, std::vector<std::string_view>& fields);

// The tokens of a settings file: runs of characters between any white space,
// line ends included.
std::vector<std::string_view> split_tokens(std::string_view text);
