#include "common/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

std::string read_run_input(const input_path& input, const std::string& working_folder) {
    std::string text;
    if (!read_optional_run_input(input, text, working_folder)) stop_run("%s", input.missing_message);
    return text;
}

bool read_optional_run_input(const input_path& input, std::string& text, const std::string& working_folder) {
    input_file file = read_input_file(folder_paths::path_in_folder(working_folder, input.path));
    switch (file.status) {
        case input_status::read: text = std::move(file.text); return true;
        case input_status::missing: return false;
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
