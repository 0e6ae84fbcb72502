/*
 * Pins down which texts parse_real and parse_int accept, with their values, and which doubles
 * count as whole. A token is taken whole or refused: trailing characters, even a space, are enough
 * to refuse it.
 */
#include "common/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberParse, RealsAsAPercentLfReadTakesThemWhole) {
    const double inf = std::numeric_limits<double>::infinity();
    // Out of range is no refusal for a real: 1e400 becomes infinity and 1e-400 becomes 0.
    const struct {
        const char* token;
        double value;
    } accepted[] = {{"0.5", 0.5}, {"2", 2}, {"-1e-3", -0.001}, {"+4", 4}, {".5", 0.5}, {"5.", 5},
                    {"1E2", 100}, {"inf", inf}, {"-Infinity", -inf}, {"1e400", inf}, {"-1e400", -inf},
                    {"1e-400", 0}, {"4.9e-324", 4.9e-324}};
    for (const auto& c : accepted) {
        // A value that no case expects, so a parser that reports success without storing anything
        // is caught.
        double value = -99;
        EXPECT_TRUE(parse_real(c.token, value)) << c.token;
        EXPECT_EQ(value, c.value) << c.token;
    }
    double value = 0;
    EXPECT_TRUE(parse_real("nan", value));
    // NaN is unequal to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(value));
    for (const char* rejected : {"", "1,5", "12abc", "1e", "+", "+-1", "--1", "0x10", "\"2\"", " 1", "1 ", "1.2.3", "e5"})
        EXPECT_FALSE(parse_real(rejected, value)) << rejected;
}

TEST(NumberParse, IntegersWithinThirtyTwoBitsOnly) {
    int value = 0;
    // The smallest 32-bit integer is taken, while 2147483648, one above the largest, is refused
    // below.
    EXPECT_TRUE(parse_int("-2147483648", value));
    EXPECT_EQ(value, -2147483648);
    EXPECT_TRUE(parse_int("+007", value));
    EXPECT_EQ(value, 7);
    for (const char* rejected : {"2147483648", "1.0", "1e0", "1.", "", "-", "x1", "0x1", "1 "})
        EXPECT_FALSE(parse_int(rejected, value)) << rejected;
}

TEST(NumberParse, WholeNumbers) {
    EXPECT_TRUE(is_whole_number(12.0));
    EXPECT_TRUE(is_whole_number(-3.0));
    // Far beyond 64-bit integers, so a test by conversion to one would not do.
    EXPECT_TRUE(is_whole_number(1e20));
    EXPECT_FALSE(is_whole_number(12.4));
    EXPECT_FALSE(is_whole_number(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(is_whole_number(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
