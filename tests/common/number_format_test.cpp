#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace {

// printf's text as glibc writes it. The C library of Windows drops the sign
// of a NaN ("nan" for glibc's "-nan"), so there the reference writes a NaN
// itself.
std::string printf_fixed(double value, int precision) {
#ifdef _WIN32
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
#endif
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    return buffer;
}

// The formatter must give printf's text for every precision the tool writes.
constexpr int precisions[] = {0, 2, 3, 4, 6};

TEST(NumberFormat, SpecialValuesReadAsPrintfWritesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {nan, 4, "nan"},        {-nan, 4, "-nan"},     {inf, 6, "inf"},           {-inf, 3, "-inf"},
        {-0.0, 4, "-0.0000"},   {0.0, 0, "0"},         {-0.0, 0, "-0"},           {0.5, 0, "0"},
        {1.5, 0, "2"},          {2.5, 0, "2"},         {0.0005, 3, "0.001"},      {0.125, 2, "0.12"},
        {1e-12, 6, "0.000000"}, {0.628, 6, "0.628000"}, {-3.14, 3, "-3.140"},     {12.0, 4, "12.0000"},
        {1e20, 0, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixed_text(c.value, c.precision), c.text) << c.value;
        EXPECT_EQ(fixed_text(c.value, c.precision), printf_fixed(c.value, c.precision)) << c.value;
    }
}

TEST(NumberFormat, AgreesWithPrintfOnRandomAndTieValues) {
    std::mt19937_64 generator(20261215);
    std::uniform_real_distribution<double> unit(-2.0, 2.0);
    for (int i = 0; i < 400000; ++i) {
        double value = 0.0;
        switch (i % 3) {
            case 0: value = unit(generator); break;
            case 1: value = std::ldexp(unit(generator), static_cast<int>(generator() % 120) - 60); break;
            default: {
                const std::uint64_t bits = generator();
                std::memcpy(&value, &bits, sizeof value);
            }
        }
        for (const int precision : precisions) ASSERT_EQ(fixed_text(value, precision), printf_fixed(value, precision));
    }
    // Exact binary halves at the rounding digit: printf rounds them to even.
    for (int k = -5000; k < 5000; ++k)
        for (const int precision : precisions) {
            const double tie = k / std::ldexp(1.0, precision + 1);
            ASSERT_EQ(fixed_text(tie, precision), printf_fixed(tie, precision)) << tie;
        }
}

TEST(NumberFormat, IntegersAsPercentD) {
    for (const long long value : {0LL, 7LL, -12LL, 2147483647LL, -2147483648LL}) {
        std::string text;
        append_int(text, value);
        EXPECT_EQ(text, std::to_string(value));
    }
}

}  // namespace
