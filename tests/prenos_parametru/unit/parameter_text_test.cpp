// The parameters of the transfer's tables are C printf "%.6g", NaN written
// "nan" (docs/prenos_parametru.md,
// "Output files"): the text must be printf's to the byte.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "prenos_parametru/parameter_text.h"

namespace {

std::string printf_g6(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string parameter_text(double value) {
    std::string text;
    append_parameter(text, value);
    return text;
}

void expect_as_printf(double value) { ASSERT_EQ(parameter_text(value), printf_g6(value)) << std::hexfloat << value; }

TEST(PrenosParameterText, ChosenValuesAreWrittenAsPrintfWritesThem) {
    const double max = std::numeric_limits<double>::max();
    const double values[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        1234567.0,
        -1234567.0,
        617458.5,
        617459.5,
        0.25005,
        0.0001,
        0.00001,
        1e-05,
        0.000123456789,
        0.0000999999,
        0.00009999995,
        99999.95,
        999999.5,
        999999.4,
        1000000.0,
        123456.5,
        2.5e-5,
        1e100,
        -1e-100,
        1e300,
        max,
        -max,
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        0.1 + 0.2,
        1.0 / 3.0,
        // Ties of the sixth digit, exact in binary: printf rounds them to even.
        1.000005,
        1.0000050000000001,
        2.0000025,
        0.125,
        1.5,
        1234565.0,
        1234575.0,
        1048576.5,
    };
    for (const double value : values) expect_as_printf(value);
}

// Random bit patterns cover every exponent; random short decimals cover the
// values next to a rounding boundary of the sixth digit.
TEST(PrenosParameterText, ManyValuesAreWrittenAsPrintfWritesThem) {
    std::mt19937_64 random(20240607);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isnan(value)) expect_as_printf(value);
    }
    std::uniform_int_distribution<long long> digits(0, 99999999);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 200000; ++i) {
        const double value =
            static_cast<double>(digits(random)) * std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1.0 : -1.0);
        expect_as_printf(value);
        expect_as_printf(std::nextafter(value, 0.0));
        expect_as_printf(std::nextafter(value, 2.0 * value + 1.0));
    }
}

// printf writes "-nan" for a NaN with its sign set (0/0 on x86 is one); the
// tables write every NaN as "nan".
TEST(PrenosParameterText, EveryNanIsWrittenWithoutASign) {
    const double quiet = std::numeric_limits<double>::quiet_NaN();
    volatile double zero = 0.0;
    for (const double value : {quiet, -quiet, zero / zero, std::numeric_limits<double>::signaling_NaN()})
        EXPECT_EQ(parameter_text(value), "nan");
}

}  // namespace
