#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "vocabulary/paths.h"

// All input files of a run are read through this one reader: the whole file at
// once, a UTF-8 byte-order mark at its start dropped. Only a regular file is
// read: a folder, a device such as /dev/zero or a named pipe (which would
// never end, or never begin) is refused without reading.
using input_status = file_read_status;

struct input_file {
    input_status status = input_status::missing;
    std::string text;
};

input_file read_input_file(const std::string& path);

// Reads a file whole, stopping without the pause when it does not exist (with
// missing_format, which takes the path) or is not a regular file or cannot be
// read: the stops of the inputs vyhodnoceni_kombinaci reads.
std::string read_input_or_stop(const char* path, const char* missing_format);

// Reads an input file for a run, stopping it when the file is missing (with
// the file's own message), is not a regular file or cannot be read (messages
// that name the file). The path lies in the working folder, which is the
// current one. The second line of the stop for a missing file names the
// folder by `folder_name`, "." naming it by its whole path.
std::string read_run_input(const input_path& input, const std::string& folder_name = ".");

// The same for an input the run may go without: false, and nothing read,
// when the file does not exist.
bool read_optional_run_input(const input_path& input, std::string& text);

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

// A line of only spaces, tabs, carriage returns, vertical tabs and form feeds
// is blank: files converted twice (CR CR LF) or cut from a form-fed listing
// carry such lines, and they hold no data.
bool is_blank_line(std::string_view line);

// The fields of a table line: runs of characters between tabs and spaces.
void split_fields(std::string_view line, std::vector<std::string_view>& fields);

// The tokens of a settings file: runs of characters between any white space,
// line ends included.
std::vector<std::string_view> split_tokens(std::string_view text);

// A value as a message quotes it: whole, or its first 100 bytes and "..." when
// it is longer (a runaway line must not flood the console).
std::string quoted_value(std::string_view value);
