/*
 * Reads input files whole and cuts text into fields and tokens. read_input_file only reports a
 * status; the functions built on it turn a bad status into a stop, without the pause in
 * read_input_or_stop and through stop_run or stop_run_with_hint for the inputs of a run. The
 * splitting functions return views into the text they are given, so that text must outlive the
 * parts and stay unchanged.
 */
#include "common/input_file.h"

#include "common/printf_text.h"
#include "common/read_log.h"
#include "common/run_stop.h"
#include "platform/folders.h"
#include "vocabulary/stop_messages.h"

input_file read_input_file(const std::string& path) {
    input_file file;
    file.status = read_regular_file(path, file.text);
    // Logged before the byte-order mark is dropped, so the log is given the text as it was read.
    if (file.status == input_status::read) log_file_read(path, file.text);
    if (file.text.starts_with("\xEF\xBB\xBF")) file.text.erase(0, 3);
    return file;
}

namespace {

// The second line of a stop for a missing input whose message does not name
// its path (the fixed "file settings_clus.txt not found"): the path within
// the working folder and the folder; or, in a folder without settings/, that
// this is no working folder and what one holds.
std::string missing_input_hint(const input_path& input, const std::string& folder_name) {
    // An empty hint: the message already contains the path.
    if (std::string_view(input.missing_message).find(input.path) != std::string_view::npos) return {};
    const std::string folder = folder_name == "." ? current_folder() : folder_name;
    if (!is_folder(folder_paths::settings_folder))
        return printf_text(stop_hint::not_a_working_folder, folder.c_str());
    return printf_text(stop_hint::input_missing, input.path, folder.c_str());
}

}  // namespace

std::string read_input_or_stop(const char* path, const char* missing_format) {
    input_file file = read_input_file(path);
    if (file.status == input_status::missing) stop_without_pause(missing_format, path);
    if (file.status != input_status::read) stop_without_pause(stop_message::input_unreadable, path);
    return std::move(file.text);
}

std::string read_run_input(const input_path& input, const std::string& folder_name) {
    std::string text;
    // False can only mean a missing file here, since the other failures have already stopped the
    // run.
    if (!read_optional_run_input(input, text))
        stop_run_with_hint(missing_input_hint(input, folder_name), "%s", input.missing_message);
    return text;
}

bool read_optional_run_input(const input_path& input, std::string& text) {
    input_file file = read_input_file(input.path);
    switch (file.status) {
        case input_status::read: text = std::move(file.text); return true;
        case input_status::missing: return false;
        case input_status::not_regular: stop_run(stop_message::input_not_regular, input.name);
        case input_status::unreadable: stop_run(stop_message::input_unreadable, input.name);
    }
    // Reached only by a status outside the listed cases; without it the function could end without
    // a result.
    stop_run(stop_message::input_unreadable, input.name);
}

bool is_blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

namespace {

// A run of separators counts as one and those at either end are skipped, so no part is empty: "a
// b " gives "a" and "b". Previous contents of parts are discarded, which lets a caller reuse one
// vector for many lines.
template <class IsSeparator>
void split(std::string_view text, std::vector<std::string_view>& parts, IsSeparator is_separator) {
    parts.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_separator(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_separator(text[i])) ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
}

}  // namespace

// A carriage return is not a separator here and would stay in its field.
void split_fields(std::string_view line, std::vector<std::string_view>& fields) {
    split(line, fields, [](char c) { return c == '\t' || c == ' '; });
}

std::vector<std::string_view> split_tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    split(text, tokens, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
    return tokens;
}

// A value of 100 bytes is returned whole; one of 101 becomes 103 with the dots.
std::string quoted_value(std::string_view value) {
    constexpr std::size_t longest = 100;
    if (value.size() <= longest) return std::string(value);
    return std::string(value.substr(0, longest)) + "...";
}
