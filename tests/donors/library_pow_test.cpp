#include "donors/library_pow.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// The exponents come from a volatile so that the library is called: a literal
// pow(x, 2.0) would be compiled into x * x.
volatile double two = 2.0;
volatile double half = 0.5;

// Squares that lie exactly on, or very near, the middle between two doubles
// are where the library's pow and x * x part; plain random values, powers of
// two and the ends of the fast range complete the set.
double sample(std::mt19937_64& generator, int kind) {
    const std::uint64_t bits = generator();
    switch (kind) {
        case 0: return std::bit_cast<double>((bits >> 12) | (static_cast<std::uint64_t>(1023 - 40 + bits % 80) << 52));
        case 1: return std::ldexp(static_cast<double>((bits >> 37) | (1ULL << 26)), -26 + static_cast<int>(bits % 40) - 20);
        case 2: return std::ldexp(static_cast<double>((bits >> 36) | (1ULL << 27)), -27);
        case 3: return std::ldexp(1.0, static_cast<int>(bits % 1000) - 500);
        default: return std::bit_cast<double>(bits >> 1);  // any non-negative double, NaN and infinity included
    }
}

TEST(LibraryPow, SquaresAndRootsEqualTheLibrarysPowBitForBit) {
    std::mt19937_64 generator(7);
    for (int i = 0; i < 4000000; ++i) {
        const double x = sample(generator, i % 5);
        const double square = pow_exponent_two(x, two);
        const double library_square = std::pow(x, two);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(square), std::bit_cast<std::uint64_t>(library_square)) << std::hexfloat << x;
        const double root = pow_exponent_half(x, half);
        const double library_root = std::pow(x, half);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(root), std::bit_cast<std::uint64_t>(library_root)) << std::hexfloat << x;
    }
    for (const double x : {0.0, 0x1p-400, 0x1p+400, 0x1.fffffffffffffp-401, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()}) {
        EXPECT_EQ(pow_exponent_two(x, two), std::pow(x, two)) << x;
        EXPECT_EQ(pow_exponent_half(x, half), std::pow(x, half)) << x;
    }
}

}  // namespace
