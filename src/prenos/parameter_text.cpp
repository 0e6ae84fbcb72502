#include "prenos/parameter_text.h"

#include <charconv>
#include <cmath>

void append_parameter(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    // "%.6g" of any double fits: at most a sign, six digits, a point and a
    // four-character exponent.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}
