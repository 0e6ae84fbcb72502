#include "donors/andrews_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

// The grid is a running sum from -3.1714 adding 0.0314: its middle point is
// not exactly 0 and its last lies a little above 3.14 (start + i * step would
// give -4.4e-16, printed -0.000, and 3.1399999999999992).
TEST(AndrewsCurves, GridIsARunningSum) {
    const andrews_basis basis = make_andrews_basis(3);
    ASSERT_EQ(basis.t.size(), 201u);
    EXPECT_EQ(basis.t[0], -3.14);
    EXPECT_EQ(basis.t[100], 5.828670879282072e-15);
    EXPECT_EQ(basis.t[200], 3.1400000000000117);
}

// The terms of f(t) = x1/sqrt2 + x2 sin t + x3 cos t + x4 sin 2t + x5 cos 2t
// by the number of values: an even n ends on a sine, an odd one on a cosine.
// The first value is large, so no curve needs a shift, and the curve alone is
// divided by its own maximum.
TEST(AndrewsCurves, TermsFollowTheNumberOfValues) {
    const double r = std::sqrt(2.0);
    const struct {
        std::vector<double> row;  // ID first
        std::function<double(double)> f;
    } cases[] = {
        {{1, 10.0}, [&](double) { return 10 / r; }},
        {{1, 10.0, 1.0}, [&](double t) { return 10 / r + std::sin(t); }},
        {{1, 10.0, 0.5, -0.7}, [&](double t) { return 10 / r + 0.5 * std::sin(t) - 0.7 * std::cos(t); }},
        {{1, 10.0, 0.5, -0.7, 1.0},
         [&](double t) { return 10 / r + 0.5 * std::sin(t) - 0.7 * std::cos(t) + std::sin(2 * t); }},
        {{1, 10.0, 0.0, 0.0, 0.0, 1.0}, [&](double t) { return 10 / r + std::cos(2 * t); }},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.row.size()) - 1;
        const andrews_basis basis = make_andrews_basis(n);
        andrews_table table;
        compute_andrews_curves(basis, c.row.data(), {}, table);
        double largest = 0.0;
        for (const double t : basis.t) largest = std::max(largest, c.f(t));
        for (int i = 0; i < curve_points; ++i)
            ASSERT_NEAR(table.curve(0)[i], c.f(basis.t[i]) / largest, 1e-13) << "n = " << n << ", point " << i;
    }
}

// Each curve is shifted on its own (only when it goes below 0), then all are
// divided by their common maximum.
TEST(AndrewsCurves, ShiftEachCurveThenScaleAllByTheirCommonMaximum) {
    const andrews_basis constant = make_andrews_basis(1);
    const double target[] = {1, 1.0};      // 1/sqrt2, kept
    const double larger[] = {2, 2.0};      // 2/sqrt2, the common maximum
    const double negative[] = {3, -3.0};  // raised to 0
    andrews_table table;
    compute_andrews_curves(constant, target, {larger, negative}, table);
    for (int i = 0; i < curve_points; ++i) {
        EXPECT_EQ(table.curve(0)[i], 0.5);
        EXPECT_EQ(table.curve(1)[i], 1.0);
        EXPECT_EQ(table.curve(2)[i], 0.0);
    }

    // sin t alone: its minimum is raised to 0 and its maximum becomes 1.
    const andrews_basis pair = make_andrews_basis(2);
    const double wave[] = {4, 0.0, 1.0};
    compute_andrews_curves(pair, wave, {}, table);
    const double* curve = table.curve(0);
    EXPECT_EQ(*std::min_element(curve, curve + curve_points), 0.0);
    EXPECT_EQ(*std::max_element(curve, curve + curve_points), 1.0);
}

// When every shifted curve is identically 0 the common maximum is 0: the
// curves stay 0 instead of becoming 0/0.
TEST(AndrewsCurves, CommonMaximumOfZeroLeavesTheCurvesAsTheyAre) {
    const andrews_basis basis = make_andrews_basis(1);
    const double target[] = {1, -1.0};
    const double zero[] = {2, 0.0};
    andrews_table table;
    compute_andrews_curves(basis, target, {zero}, table);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < curve_points; ++i) EXPECT_EQ(table.curve(c)[i], 0.0) << c << ", " << i;
}

// A NaN value makes its row's curve NaN at every point and leaves the shift
// and scaling of the other curves alone.
TEST(AndrewsCurves, NaNRowGivesANaNCurveAndLeavesTheOthersAlone) {
    const andrews_basis basis = make_andrews_basis(2);
    const double target[] = {1, 1.0, 1.0};
    const double other[] = {2, 0.5, -2.0};
    const double broken[] = {3, nan, 1.0};
    andrews_table without;
    compute_andrews_curves(basis, target, {other}, without);
    andrews_table with;
    compute_andrews_curves(basis, target, {broken, other}, with);
    for (int i = 0; i < curve_points; ++i) {
        EXPECT_EQ(with.curve(0)[i], without.curve(0)[i]);
        EXPECT_EQ(with.curve(2)[i], without.curve(1)[i]);
        EXPECT_TRUE(std::isnan(with.curve(1)[i]));
    }
}

}  // namespace
