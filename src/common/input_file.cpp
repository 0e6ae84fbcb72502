#include "common/input_file.h"

#include <cstdio>
#include <memory>

std::optional<std::string> read_input_file(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, got);
    if (std::ferror(file.get())) return std::nullopt;
    if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
    return content;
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
