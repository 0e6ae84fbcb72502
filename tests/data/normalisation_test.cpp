/*
 * Checks normalise_descriptors against values worked out by hand: one shared table goes through
 * codes 1 to 6, and a one-row table through two of them. Comparison is exact, so the expected
 * values repeat the arithmetic, down to taking roots with std::pow(x, 0.5). The cases also pin
 * what a constant column and a NaN become under each code.
 */
#include "data/normalisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Three catchments (IDs 7, 8, 9) and five descriptor columns:
//   small     2, 4, 6             mean 4, squared deviations 8
//   large     150000, 250000, 200000   above the old fixed start of min
//   negative  -1, -3, -2          all below the old fixed start of max
//   constant  5, 5, 5
//   gap       1, NaN, 3
catchment_table sample() {
    catchment_table table(3, 6);
    table.cells = {7, 2, 150000, -1, 5, 1,  //
                   8, 4, 250000, -3, 5, nan,  //
                   9, 6, 200000, -2, 5, 3};
    return table;
}

// Columns count from the ID at 0, while expected holds one value per row. NaN is tested apart
// because it never equals itself, so EXPECT_EQ would fail on a correct NaN.
void expect_column(const catchment_table& table, int column, const std::vector<double>& expected, int code) {
    for (int r = 0; r < 3; ++r) {
        const double value = table.row(r)[column];
        if (std::isnan(expected[r]))
            EXPECT_TRUE(std::isnan(value)) << "code " << code << " column " << column << " row " << r;
        else
            EXPECT_EQ(value, expected[r]) << "code " << code << " column " << column << " row " << r;
    }
}

TEST(Normalisation, EachCodeOnSmallLargeNegativeConstantAndGappedColumns) {
    // Squared deviations are divided by the count 3, not by 2. For large the mean is 200000 and
    // the deviations are -50000, 50000 and 0, which gives 5e9 / 3.
    const double sd_small = std::pow(8.0 / 3.0, 0.5);
    const double sd_large = std::pow(5e9 / 3.0, 0.5);
    const double sd_negative = std::pow(2.0 / 3.0, 0.5);
    // Code 3 divides by max - min, so small gives 2 / 4 = 0.5 and the constant column 5 / 0 = inf,
    // while code 4 gives it 0 / 0 = NaN. Codes 5 and 6 expect 0 there. The gap's NaN stays in its
    // own row under codes 1 to 4 but spreads to the whole column through the mean and sd.
    const struct {
        int code;
        std::vector<std::vector<double>> columns;  // expected values of columns 1..5
    } cases[] = {
        {1, {{2, 4, 6}, {150000, 250000, 200000}, {-1, -3, -2}, {5, 5, 5}, {1, nan, 3}}},
        {2, {{2.0 / 6, 4.0 / 6, 1}, {0.6, 1, 0.8}, {1, 3, 2}, {1, 1, 1}, {1.0 / 3, nan, 1}}},
        {3, {{0.5, 1, 1.5}, {1.5, 2.5, 2}, {-0.5, -1.5, -1}, {inf, inf, inf}, {0.5, nan, 1.5}}},
        {4, {{0, 0.5, 1}, {0, 1, 0.5}, {1, 0, 0.5}, {nan, nan, nan}, {0, nan, 1}}},
        {5, {{2 / sd_small, 4 / sd_small, 6 / sd_small},
             {150000 / sd_large, 250000 / sd_large, 200000 / sd_large},
             {-1 / sd_negative, -3 / sd_negative, -2 / sd_negative},
             {0, 0, 0},
             {nan, nan, nan}}},
        {6, {{-2 / sd_small, 0, 2 / sd_small},
             {-50000 / sd_large, 50000 / sd_large, 0},
             {1 / sd_negative, -1 / sd_negative, 0},
             {0, 0, 0},
             {nan, nan, nan}}},
    };
    for (const auto& c : cases) {
        const catchment_table normalised = normalise_descriptors(sample(), static_cast<normalisation_code>(c.code));
        // The ID in column 0 must come through unscaled.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(normalised.id(r), 7 + r);
        for (int column = 1; column <= 5; ++column) expect_column(normalised, column, c.columns[column - 1], c.code);
    }
}

// With one row both the sd and the range are 0: the z-score is expected as 0, min-max as NaN.
TEST(Normalisation, SingleCatchment) {
    catchment_table table(1, 3);
    table.cells = {1, 50, 200000};
    const catchment_table standardised = normalise_descriptors(table, normalisation_code::z_score);
    EXPECT_EQ(standardised.cells, (std::vector<double>{1, 0, 0}));
    const catchment_table ranged = normalise_descriptors(table, normalisation_code::min_max);
    EXPECT_TRUE(std::isnan(ranged.cells[1]));
    EXPECT_TRUE(std::isnan(ranged.cells[2]));
}

}  // namespace
