#include "common/number_parse.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// from_chars takes no leading '+', which a "%lf" or "%d" read accepts.
std::string_view without_plus(std::string_view token) {
    if (token.size() >= 2 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
    return token;
}

}  // namespace

bool parse_real(std::string_view token, double& value) {
    token = without_plus(token);
    if (token.empty()) return false;
    double parsed = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), parsed,
                                        std::chars_format::general);
    if (result.ptr != token.data() + token.size()) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // The token is a well-formed number beyond the range of a double;
        // strtod (this program never leaves the "C" locale) rounds it to an
        // infinity or to zero, as a "%lf" read does.
        const std::string copy(token);
        parsed = std::strtod(copy.c_str(), nullptr);
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = parsed;
    return true;
}

bool parse_int(std::string_view token, int& value) {
    token = without_plus(token);
    if (token.empty()) return false;
    int parsed = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), parsed);
    if (result.ec != std::errc() || result.ptr != token.data() + token.size()) return false;
    value = parsed;
    return true;
}

bool is_whole_number(double value) {
    return std::isfinite(value) && std::trunc(value) == value;
}
