// The baselines worked out by hand from their rules (docs/verdict.md): the regional median of every other eligible catchment, and the
// parameters of the nearest eligible catchment on the globe.

#include "scoring/baselines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "data/geography.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

catchment_table table_of(int parameters, const std::vector<double>& cells) {
    catchment_table table(static_cast<int>(cells.size()) / (parameters + 1), parameters + 1);
    table.cells = cells;
    return table;
}

baseline_inputs inputs_of(const catchment_table& table, const std::vector<char>& eligible,
                          const std::vector<int>& targets) {
    baseline_inputs inputs;
    inputs.parameters = &table;
    inputs.eligible = eligible;
    inputs.target_rows = targets;
    return inputs;
}

void expect_outcomes(const target_outcomes& got, const std::vector<char>& has_donors,
                     const std::vector<double>& deviations) {
    EXPECT_EQ(got.has_donors, has_donors);
    ASSERT_EQ(got.deviations.size(), deviations.size());
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        if (std::isnan(deviations[i])) EXPECT_TRUE(std::isnan(got.deviations[i])) << i;
        else EXPECT_EQ(got.deviations[i], deviations[i]) << i;
    }
}

TEST(Baselines, RegionalMedianOfEveryOtherEligibleFiniteValue) {
    // ID, p1, p2; catchment 4 may not give parameters.
    const catchment_table table = table_of(2, {1, 10, 1,  //
                                               2, 20, nan,
                                               3, 40, 3,
                                               4, 30, -2,
                                               5, 50, 5});
    const std::vector<char> eligible = {1, 1, 1, 0, 1};
    const std::vector<int> targets = {0, 3, 1};
    baseline_inputs inputs = inputs_of(table, eligible, targets);
    // p1 of the eligible: 10 20 40 50. Catchment 1 leaves its 10: median of
    // 20 40 50 is 40, |40 / 10 * 100 - 100| = 300. Catchment 4, not eligible,
    // takes all four: 30, deviation 0. Catchment 2 leaves its 20: 40, 100.
    // p2 of the eligible, finite: 1 3 5. Catchment 1 leaves its 1: 4, 300.
    // Catchment 4: 3, |3 / -2 * 100 - 100| = 250. Catchment 2 has NaN: 3 / NaN.
    expect_outcomes(regional_median_outcomes(inputs), {1, 1, 1}, {300, 300, 0, 250, 100, nan});

    // In percent of the spread: d * |c| / spread, spreads 8 and 2 given.
    std::vector<parameter_spread> spreads(2);
    spreads[0].spread = 8;
    spreads[1].spread = 2;
    inputs.kind = deviation_kind::spread;
    inputs.spreads = spreads;
    expect_outcomes(regional_median_outcomes(inputs), {1, 1, 1}, {375, 150, 0, 250, 250, nan});

    // Without another eligible catchment there is nothing to take.
    const catchment_table alone = table_of(1, {1, 10, 2, 20});
    const std::vector<char> only_first = {1, 0};
    const std::vector<int> first = {0};
    expect_outcomes(regional_median_outcomes(inputs_of(alone, only_first, first)), {0}, {nan});
}

TEST(Baselines, SpatialProximityTakesTheNearestEligibleCatchment) {
    const catchment_table table = table_of(1, {1, 10, 2, 20, 3, 40, 4, 5, 5, 8, 6, nan});
    const std::vector<double> latitude = {0, 0, 0, 0, nan, 60};
    const std::vector<double> longitude = {0, -10, 10, 1, 5, 0};
    const std::vector<char> eligible = {1, 1, 1, 0, 1, 1};
    const std::vector<int> targets = {0, 4, 5, 3};
    // Catchment 1: 4 lies 1 degree away but gives nothing; 2 and 3 lie 10
    // degrees away, and 2 comes first in the table: |20 / 10 * 100 - 100|.
    // Catchment 5 has no latitude: no donor. Catchment 6 takes 1 (60 degrees)
    // but its own value is NaN. Catchment 4 (not eligible itself) takes 1.
    expect_outcomes(spatial_proximity_outcomes(inputs_of(table, eligible, targets), latitude, longitude), {1, 0, 1, 1},
                    {100, nan, nan, 100});
}

// A position is both coordinates or none: a catchment with a latitude and a
// NaN longitude neither takes nor gives parameters, under one donor and k,
// where its haversine (NaN) once passed for the antipode, angle pi.
TEST(Baselines, SpatialProximityPassesOverAHalfPosition) {
    // ID, p: 1 at (10, 20); 2 at (10, NaN); 3 at (NaN, 20); 4 at (11, 20).
    const catchment_table table = table_of(1, {1, 10, 2, 20, 3, 40, 4, 30});
    const std::vector<double> latitude = {10, 10, nan, 11};
    const std::vector<double> longitude = {20, nan, 20, 20};
    const std::vector<char> eligible = {1, 1, 1, 1};
    const std::vector<int> targets = {0, 1, 2};
    const std::vector<int> counts = {3};
    // Catchment 1 takes 4 alone, under k = 3 too: 30, |30 / 10 * 100 - 100| = 200.
    // Catchments 2 and 3 have no position: no donor.
    expect_outcomes(spatial_proximity_outcomes(inputs_of(table, eligible, targets), latitude, longitude), {1, 0, 0},
                    {200, nan, nan});
    expect_outcomes(nearest_donors_outcomes(inputs_of(table, eligible, targets), latitude, longitude, counts).front(),
                    {1, 0, 0}, {200, nan, nan});
}

// The search by latitude finds what measuring every catchment finds, ties
// included, on points spread over the globe, clustered and repeated.
TEST(Baselines, SpatialProximityEqualsMeasuringEveryCatchment) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> lat(-90, 90);
    std::uniform_real_distribution<double> lon(-180, 180);
    std::uniform_int_distribution<int> pick(0, 9);
    const int rows = 600;
    // Catchment r has the parameter r + 1, so the deviation of a target names
    // the row of its donor.
    std::vector<double> cells;
    std::vector<double> latitude;
    std::vector<double> longitude;
    std::vector<char> eligible;
    for (int r = 0; r < rows; ++r) {
        cells.insert(cells.end(), {static_cast<double>(r), static_cast<double>(r + 1)});
        const int kind = pick(random);
        if (kind == 0 && r > 0) {  // a repeat of an earlier point
            latitude.push_back(latitude[static_cast<std::size_t>(r) / 2]);
            longitude.push_back(longitude[static_cast<std::size_t>(r) / 2]);
        } else if (kind == 1) {  // near a pole or the date line
            latitude.push_back(89.9 + lat(random) / 1000.0);
            longitude.push_back(179.99 + lon(random) / 20000.0);
        } else if (kind < 5) {  // a cluster
            latitude.push_back(47.0 + lat(random) / 900.0);
            longitude.push_back(8.0 + lon(random) / 1800.0);
        } else {
            latitude.push_back(lat(random));
            longitude.push_back(lon(random));
        }
        eligible.push_back(pick(random) < 8 ? 1 : 0);
    }
    const catchment_table table = table_of(1, cells);
    std::vector<int> targets;
    for (int r = 0; r < rows; ++r) targets.push_back(r);
    const target_outcomes outcomes = spatial_proximity_outcomes(inputs_of(table, eligible, targets), latitude, longitude);
    for (int t = 0; t < rows; ++t) {
        int nearest = -1;
        double best = std::numeric_limits<double>::infinity();
        for (int r = 0; r < rows; ++r) {
            if (r == t || eligible[static_cast<std::size_t>(r)] == 0) continue;
            const std::size_t a = static_cast<std::size_t>(t);
            const std::size_t b = static_cast<std::size_t>(r);
            const double angle = great_circle_angle({latitude[a], longitude[a]}, {latitude[b], longitude[b]});
            if (angle < best) {
                best = angle;
                nearest = r;
            }
        }
        ASSERT_GE(nearest, 0);
        // The target's own value is t + 1: |(nearest + 1) / (t + 1) * 100 - 100|.
        const double expected =
            deviation_as_written(std::fabs((nearest + 1.0) / (t + 1.0) * 100.0 - 100.0));
        EXPECT_EQ(outcomes.deviations[static_cast<std::size_t>(t)], expected) << "target " << t;
    }
}

// Spatial proximity with k donors on the equator, where the great-circle
// angle between longitudes l1 and l2 is |l1 - l2| in radians (up to
// rounding), so the inverse-distance weights are those of the degrees.
// ID, p; catchment 3 may not give parameters.
//   ID  lon   p   from catchment 1
//   1    0   10   (target)
//   2    2   20   2 degrees
//   3    1   40   not eligible
//   4   -1   30   1 degree
//   5    1   60   1 degree
//   6    4   80   4 degrees
//   7    4   80   (target: 0 from catchment 6)
//   8  NaN   10   (target: no coordinate)
// Catchment 1: k = 1 takes 4 (of the equally near 4 and 5 the first in the
// table; 3 would come first but is not eligible): 30, |30 / 10 * 100 - 100|
// = 200. k = 2: 4 and 5, equal weights: 45, 350. k = 3: 4, 5 and 2 with
// weights 1, 1, 1/2: (30 + 60 + 10) / 2.5 = 40, 300. k = 5: the five
// eligible others (6 and 7 both 4 degrees away), weights 1, 1, 1/2, 1/4,
// 1/4: (30 + 60 + 10 + 20 + 20) / 3 = 46.6667, 366.6667.
// Catchment 7, k = 2: 6 at distance 0 weighs 1e12 against 2's 1/(2 degrees):
// 80 up to 1e-12, deviation 0.0000 (a weight 1/0 would give inf / inf, NaN).
// Catchment 8 has no donor under any k.
TEST(Baselines, SpatialProximityWithKDonorsIsTheSchemesWeightedMean) {
    const catchment_table table = table_of(1, {1, 10, 2, 20, 3, 40, 4, 30, 5, 60, 6, 80, 7, 80, 8, 10});
    const std::vector<char> eligible = {1, 1, 0, 1, 1, 1, 1, 1};
    const std::vector<double> latitude = {0, 0, 0, 0, 0, 0, 0, nan};
    const std::vector<double> longitude = {0, 2, 1, -1, 1, 4, 4, 0};
    const std::vector<int> targets = {0, 6, 7};
    const std::vector<int> counts = {1, 2, 3, 5};
    const std::vector<target_outcomes> outcomes =
        nearest_donors_outcomes(inputs_of(table, eligible, targets), latitude, longitude, counts);
    ASSERT_EQ(outcomes.size(), counts.size());
    expect_outcomes(outcomes[0], {1, 1, 0}, {200, 0, nan});
    expect_outcomes(outcomes[1], {1, 1, 0}, {350, 0, nan});
    expect_outcomes(outcomes[2], {1, 1, 0}, {300, 0, nan});
    expect_outcomes(outcomes[3], {1, 1, 0}, {366.6667, 0, nan});
    // One donor, the one nearest catchment: the one-donor baseline's figures.
    expect_outcomes(spatial_proximity_outcomes(inputs_of(table, eligible, targets), latitude, longitude), {1, 1, 0},
                    {200, 0, nan});
}

}  // namespace
