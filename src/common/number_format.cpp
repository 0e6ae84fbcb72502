#include "common/number_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr int widest_exact_precision = 6;

// The curve data files are mostly "%.3f" of values near 1, which std::to_chars
// formats through its general fixed-precision path. Such a value is
// m * 2^-s with a 53-bit m, so value * 10^p is the integer m * 10^p shifted
// right by s: rounded to nearest, ties to even, on that exact quotient, it
// gives the digits printf prints. Where m * 10^p does not fit 64 bits (most
// values at precisions above 3), for values of 2^53 and more, infinities and
// NaN, std::to_chars formats the value instead (false).
bool append_fixed_exactly(std::string& out, double value, int precision) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased_exponent == 0x7ff || precision < 0 || precision > widest_exact_precision) return false;
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 1074;  // subnormal: mantissa * 2^-1074
    if (biased_exponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        shift = 1075 - biased_exponent;
    }
    const std::uint64_t unit = powers_of_ten[precision];
    if (shift < 0 || mantissa > UINT64_MAX / unit) return false;

    const std::uint64_t scaled = mantissa * unit;
    const std::uint64_t top_bit = std::uint64_t{1} << 63;
    std::uint64_t rounded = scaled;
    if (shift > 64) {
        rounded = 0;  // below half a unit of the last digit
    } else if (shift == 64) {
        rounded = scaled > top_bit ? 1 : 0;
    } else if (shift > 0) {
        rounded = scaled >> shift;
        const std::uint64_t rest = scaled - (rounded << shift);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
    }

    // The digits from the last, then the sign (printf keeps it on -0.000).
    std::uint64_t digits = rounded;
    char text[32];
    char* const end = text + sizeof text;
    char* first = end;
    for (int i = 0; i < precision; ++i, digits /= 10) *--first = static_cast<char>('0' + digits % 10);
    if (precision > 0) *--first = '.';
    do {
        *--first = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if ((bits >> 63) != 0) *--first = '-';
    out.append(first, end);
    return true;
}

}  // namespace

void append_fixed(std::string& out, double value, int precision) {
    if (append_fixed_exactly(out, value, precision)) return;
    // Large enough for "%.6f" of the largest double (309 digits) and its sign.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    out.append(buffer, result.ptr);
}

void append_shortest(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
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

void append_significant(std::string& out, double value, int significant) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    // "%.17g" of any double fits: at most a sign, 17 digits, a point and a
    // five-character exponent.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant);
    out.append(buffer, result.ptr);
}
