#include "common/number_format.h"

#include <charconv>

void append_fixed(std::string& out, double value, int precision) {
    // Large enough for "%.6f" of the largest double (309 digits) and its sign.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    out.append(buffer, result.ptr);
}

void append_int(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string fixed_text(double value, int precision) {
    std::string text;
    append_fixed(text, value, precision);
    return text;
}
