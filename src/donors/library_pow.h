#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// std::pow(x, 2.0) and std::pow(s, 0.5) of the C library bit for bit, without
// the cost of the library call in all but a few cases.
//
// The library's pow is not exactly rounded: its result lies within 0.54 ulp of
// the true power, 0.511 ulp from its exponential plus a share of its
// logarithm's relative error (1.5 * 2^-68) that grows with |y log x|. So it
// rounds a true value lying very near the middle between two doubles either
// way (about 1 in 1000 squares differs from x * x). The exactly rounded
// square x * x or root sqrt(s) is therefore what pow returns whenever the true
// value lies clearly nearer to it than to the middle: within 0.48 ulp where
// the result lies between 2^-40 and 2^40 (pow's error there is below 0.5124
// ulp), within 0.45 ulp out to 2^-800 and 2^800 (below 0.537 ulp). That
// distance is measured exactly by splitting the operands (Dekker's product).
// In the remaining cases the library's pow is called.
namespace library_pow_detail {

// The C library's pow, called out of line: where the caller has tested that
// the exponent is 2.0, an inline std::pow(x, p) would be compiled into x * x.
double library_pow(double x, double y);

inline constexpr double split_factor = 134217729.0;  // 2^27 + 1
inline constexpr double small = 0x1p-400;
inline constexpr double large = 0x1p+400;

// The largest distance, in ulp of the rounded result, at which the true value
// may lie from it for pow to round to it too.
inline double safe_distance(double result) { return result >= 0x1p-40 && result <= 0x1p+40 ? 0.48 : 0.45; }

// The unit in the last place of a positive normal double, or 0 when the
// double is a power of two (the ulp below it is half as large: left to pow).
inline double ulp_if_not_power_of_two(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    if ((bits & 0x000fffffffffffffULL) == 0) return 0.0;
    return std::bit_cast<double>((bits & 0x7ff0000000000000ULL) - (52ULL << 52));
}

// The exact error of the rounded product a * b = product (Dekker).
inline double product_error(double a, double b, double product) {
    const double a_split = split_factor * a;
    const double a_high = a_split - (a_split - a);
    const double a_low = a - a_high;
    const double b_split = split_factor * b;
    const double b_high = b_split - (b_split - b);
    const double b_low = b - b_high;
    return ((a_high * b_high - product) + a_high * b_low + a_low * b_high) + a_low * b_low;
}

}  // namespace library_pow_detail

// std::pow(x, p) for x >= 0 and p == 2.0.
inline double pow_exponent_two(double x, double p) {
    using namespace library_pow_detail;
    const double square = x * x;
    if (x >= small && x <= large) {
        const double ulp = ulp_if_not_power_of_two(square);
        if (std::fabs(product_error(x, x, square)) < safe_distance(square) * ulp) return square;
    }
    return library_pow(x, p);
}

// std::pow(s, q) for s >= 0 and q == 0.5.
inline double pow_exponent_half(double s, double q) {
    using namespace library_pow_detail;
    const double root = std::sqrt(s);
    if (s >= small && s <= large) {
        const double ulp = ulp_if_not_power_of_two(root);
        // s - root^2 exactly (Sterbenz: root^2 is within a factor 2 of s);
        // the true root lies about (s - root^2) / (2 root) from root.
        const double root_squared = root * root;
        const double residual = (s - root_squared) - product_error(root, root, root_squared);
        if (std::fabs(residual) < safe_distance(root) * ulp * 2.0 * root) return root;
    }
    return library_pow(s, q);
}
