/*
 * Checks by small hand-worked cases how an interval around a transferred parameter is built: a
 * rank picks one error out of a list, two such errors make a fitted interval, and that interval is
 * applied to an estimate. NaN stands for "no answer" throughout.
 */
#include "prenos/prediction_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(PrenosIntervalQuantile, TakesTheErrorOfRankCeilNPlusOneTimesTheLevelClamped) {
    std::vector<double> nineteen;
    // Each error equals its own rank, so the expected quantile reads directly as the rank chosen.
    for (int k = 1; k <= 19; ++k) nineteen.push_back(k);
    const std::vector<double> nine(nineteen.begin(), nineteen.begin() + 9);
    const struct {
        const char* name;
        // A reference: both vectors have to outlive the table.
        const std::vector<double>& errors;
        double level;
        double quantile;
    } cases[] = {
        {"19 errors, lower end of 0.9", nineteen, (1 - 0.9) / 2, 1},
        {"19 errors, upper end of 0.9", nineteen, (1 + 0.9) / 2, 19},
        {"19 errors, quartile", nineteen, 0.25, 5},
        {"9 errors, rank 10 clamped to 9", nine, 0.95, 9},
        {"9 errors, rank 0.5 up to 1", nine, 0.05, 1},
        {"9 errors, rank 2.5 up to 3", nine, 0.25, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(conformal_quantile(c.errors, c.level), c.quantile) << c.name;
    // NaN equals nothing, itself included, hence isnan instead of a row in the table.
    EXPECT_TRUE(std::isnan(conformal_quantile({}, 0.5)));
}

TEST(PrenosIntervalBounds, MultiplyOnTheLogarithmicScaleAndAddOnTheAdditive) {
    // Errors in any order, non-finite ones already left out by the caller.
    const parameter_interval logarithmic = fit_interval(error_scale::logarithmic, {std::log(2.0), std::log(0.5)}, 0.9);
    EXPECT_EQ(logarithmic.error_count, 2);
    double lower = 0.0;
    double upper = 0.0;
    interval_bounds(logarithmic, 10.0, lower, upper);
    // Factors 0.5 and 2 on 10; compared with tolerance because log and its inverse round.
    EXPECT_DOUBLE_EQ(lower, 5.0);
    EXPECT_DOUBLE_EQ(upper, 20.0);

    const parameter_interval additive = fit_interval(error_scale::additive, {3.0, -1.5, 0.5}, 0.9);
    interval_bounds(additive, -2.0, lower, upper);
    // With three errors the bounds come from the smallest and largest: -2 - 1.5 and -2 + 3, exact
    // in binary.
    EXPECT_EQ(lower, -3.5);
    EXPECT_EQ(upper, 1.0);

    // A catchment without parameters, and a parameter without errors.
    interval_bounds(additive, std::numeric_limits<double>::quiet_NaN(), lower, upper);
    EXPECT_TRUE(std::isnan(lower) && std::isnan(upper));
    interval_bounds(fit_interval(error_scale::logarithmic, {}, 0.9), 1.0, lower, upper);
    EXPECT_TRUE(std::isnan(lower) && std::isnan(upper));

    // The logarithm of a value at or below 0 gives no finite error.
    EXPECT_FALSE(std::isfinite(transfer_error(error_scale::logarithmic, 0.0, 1.0)));
    EXPECT_FALSE(std::isfinite(transfer_error(error_scale::logarithmic, -1.0, 1.0)));
    // First argument minus second, so adding the error to the second gives back the first.
    EXPECT_EQ(transfer_error(error_scale::additive, -1.0, 1.5), -2.5);
}

}  // namespace
