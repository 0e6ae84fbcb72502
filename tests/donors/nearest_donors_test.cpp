// The donor rule "the k nearest": nearest first, of equal distance the earlier
// row; the index of the Euclidean metric finds exactly what measuring every
// row finds.

#include "donors/nearest_donors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "data/catchment_table_file.h"
#include "donors/distance.h"

namespace {

run_settings settings_of(metric_code metric, root_mode_code root_mode = root_mode_code::root) {
    run_settings settings;
    settings.metric = metric;
    settings.minkowski_p = 2.0;
    settings.root_mode = root_mode;
    settings.x_multiple = 1.3;
    return settings;
}

struct found_rows {
    std::vector<int> rows;
    std::vector<double> distances;
};

found_rows nearest_of(const run_settings& settings, const catchment_table& pool, const double* target, int excluded,
                      int count) {
    const euclidean_index index =
        settings.metric == metric_code::minkowski ? make_euclidean_index(pool) : euclidean_index{};
    candidate_scratch scratch;
    nearest_list nearest;
    find_nearest(settings, pool, index, target, excluded, count, scratch, nearest);
    return {nearest.rows, nearest.distances};
}

// One descriptor x: 0, 1, 2, 4.5, 6 (rows 0 to 4).
const catchment_table line = parse_catchment_table("1 0\n2 1\n3 2\n4 4.5\n5 6\n", "d.txt");

TEST(NearestDonors, NearestFirstTiesToTheEarlierRow) {
    // From x = 3: rows 2 (1), 3 (1.5), 1 (2), then 0 and 4 both at 3.
    const double target[] = {9, 3};
    for (const metric_code metric : {metric_code::minkowski, metric_code::chebyshev}) {
        const found_rows all = nearest_of(settings_of(metric), line, target, -1, 10);
        EXPECT_EQ(all.rows, (std::vector<int>{2, 3, 1, 0, 4}));
        EXPECT_EQ(all.distances, (std::vector<double>{1, 1.5, 2, 3, 3}));
        EXPECT_EQ(nearest_of(settings_of(metric), line, target, -1, 4).rows, (std::vector<int>{2, 3, 1, 0}));
    }
    // Leave-one-out: row 2 itself (x = 2) is no donor of its own; rows 1
    // (1) and 0 (2) are nearer than 3 (2.5).
    const found_rows own = nearest_of(settings_of(metric_code::minkowski), line, line.row(2).data(), 2, 2);
    EXPECT_EQ(own.rows, (std::vector<int>{1, 0}));
}

TEST(NearestDonors, TheFirstKInPoolOrder) {
    // From x = 3 as above: rows 2, 3, 1, 0, 4 nearest first.
    const double target[] = {9, 3};
    const run_settings settings = settings_of(metric_code::minkowski);
    candidate_scratch scratch;
    nearest_list nearest;
    find_nearest(settings, line, make_euclidean_index(line), target, -1, 10, scratch, nearest);
    candidate_list donors;
    take_nearest(nearest, 3, donors);
    EXPECT_EQ(donors.rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(donors.distances, (std::vector<double>{2, 1, 1.5}));
    EXPECT_EQ(donors.minimum, 1.0);
    take_nearest(nearest, 0, donors);
    EXPECT_TRUE(donors.rows.empty());
    EXPECT_EQ(donors.minimum, std::numeric_limits<double>::infinity());
}

TEST(NearestDonors, RowsAtNoFiniteDistanceAreNeverNear) {
    const catchment_table pool = parse_catchment_table("1 0 0\n2 nan 1\n3 1 inf\n4 2 2\n", "d.txt");
    const double target[] = {9, 0, 0};
    EXPECT_EQ(nearest_of(settings_of(metric_code::minkowski), pool, target, -1, 4).rows, (std::vector<int>{0, 3}));
    // A target value that is not finite: every distance is NaN, none near.
    const double unknown[] = {9, std::nan(""), 0};
    EXPECT_TRUE(nearest_of(settings_of(metric_code::minkowski), pool, unknown, -1, 4).rows.empty());
}

// Every row measured and sorted by (distance, row): what the rule is.
found_rows reference(const run_settings& settings, const catchment_table& pool, const double* target, int excluded,
                     int count) {
    std::vector<int> rows;
    std::vector<double> distances(static_cast<std::size_t>(pool.rows));
    for (int r = 0; r < pool.rows; ++r) {
        distances[static_cast<std::size_t>(r)] = catchment_distance(target, pool.row(r).data(), pool.width - 1, settings);
        if (r != excluded && std::isfinite(distances[static_cast<std::size_t>(r)])) rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return distances[static_cast<std::size_t>(a)] < distances[static_cast<std::size_t>(b)];
    });
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(count)));
    found_rows found{rows, {}};
    for (const int r : rows) found.distances.push_back(distances[static_cast<std::size_t>(r)]);
    return found;
}

TEST(NearestDonors, TheIndexFindsWhatMeasuringEveryRowFinds) {
    // Coarse values repeat, so many rows lie at equal distances; location-like
    // columns (a unit vector times a scale) widen the space as a member does.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coarse(0, 4);
    std::normal_distribution<double> fine(0.0, 1.0);
    catchment_table pool(600, 6);
    for (int r = 0; r < pool.rows; ++r) {
        pool.row(r)[0] = r + 1;
        pool.row(r)[1] = coarse(random);
        pool.row(r)[2] = coarse(random) * 0.1;
        const double a = fine(random), b = fine(random), c = fine(random);
        const double length = std::sqrt(a * a + b * b + c * c);
        for (int k = 0; k < 3; ++k) pool.row(r)[3 + k] = (k == 0 ? a : k == 1 ? b : c) / length * 8.0;
    }
    for (int r = 300; r < 330; ++r) std::copy(pool.row(r - 300).begin() + 1, pool.row(r - 300).end(), pool.row(r).begin() + 1);
    for (const root_mode_code root : {root_mode_code::root, root_mode_code::sum}) {
        const run_settings settings = settings_of(metric_code::minkowski, root);
        for (int target = 0; target < 60; ++target)
            for (const int count : {1, 3, 8, 30}) {
                const found_rows found = nearest_of(settings, pool, pool.row(target).data(), target, count);
                const found_rows expected = reference(settings, pool, pool.row(target).data(), target, count);
                ASSERT_EQ(found.rows, expected.rows) << "target " << target << ", k " << count;
                ASSERT_EQ(found.distances, expected.distances) << "target " << target << ", k " << count;
            }
    }
}

}  // namespace
