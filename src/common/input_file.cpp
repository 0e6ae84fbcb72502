#include "common/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/printf_text.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

input_file read_input_file(const std::string& path) {
    input_file file;
    // Opened without blocking, so that a named pipe without a writer does not
    // hold the run; it is refused below like every file that is not regular.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return file;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        file.status = input_status::not_regular;
        return file;
    }
    file.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(descriptor);
            file.status = input_status::unreadable;
            file.text.clear();
            return file;
        }
        if (got == 0) break;
        file.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (file.text.starts_with("\xEF\xBB\xBF")) file.text.erase(0, 3);
    file.status = input_status::read;
    return file;
}

namespace {

std::string current_folder_name() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return ".";
    try {
        return folder.string();
    } catch (const std::exception&) {
        return ".";  // a name that the narrow encoding cannot spell
    }
}

// The second line of a stop for a missing input whose message does not name
// its path (the fixed "file settings_clus.txt not found"): the path within
// the working folder and the folder; or, in a folder without settings/, that
// this is no working folder and what one holds.
std::string missing_input_hint(const input_path& input) {
    if (std::string_view(input.missing_message).find(input.path) != std::string_view::npos) return {};
    std::error_code error;
    if (!std::filesystem::is_directory(folder_paths::settings_folder, error))
        return printf_text(stop_hint::not_a_working_folder, current_folder_name().c_str());
    return printf_text(stop_hint::input_missing, input.path, current_folder_name().c_str());
}

}  // namespace

std::string read_run_input(const input_path& input) {
    input_file file = read_input_file(input.path);
    switch (file.status) {
        case input_status::read: return std::move(file.text);
        case input_status::missing: stop_run_with_hint(missing_input_hint(input), "%s", input.missing_message);
        case input_status::not_regular: stop_run(stop_message::input_not_regular, input.name);
        case input_status::unreadable: stop_run(stop_message::input_unreadable, input.name);
    }
    stop_run(stop_message::input_unreadable, input.name);
}

bool is_blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

namespace {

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

std::string quoted_value(std::string_view value) {
    constexpr std::size_t longest = 100;
    if (value.size() <= longest) return std::string(value);
    return std::string(value.substr(0, longest)) + "...";
}
