#include "weighted_mean/weighted_parameters.h"

#include "report/target_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Target 12 with its own parameters, and the donors' rows, each (ID, p1, p2).
catchment_table parameter_table(const std::vector<std::array<double, 3>>& rows) {
    catchment_table table(static_cast<int>(rows.size()), 3);
    for (int r = 0; r < table.rows; ++r)
        for (int k = 0; k < 3; ++k) table.row(r)[k] = rows[r][k];
    return table;
}

struct transfer_case {
    const char* name;
    std::array<double, 3> target;                 // ID 12 and its own parameters
    std::vector<std::array<double, 3>> donor_rows;  // parameter rows of the donors
    std::vector<screening_record> donors;         // (ID, distance, score)
    std::string own_line;
    std::string weighted_line;
    std::string deviation_line;
    std::vector<double> distances_after;
};

// weighted_h = sum (1/d_i) p(i,h) / sum (1/d_i); deviation |weighted / own * 100 - 100|.
const transfer_case cases[] = {
    // Weights 1 and 1/3: (1 + 1/3 * 3) / (4/3) = 1.5 and (1 + 1/3 * 5) / (4/3) = 2.0.
    {"InverseDistanceWeights", {12, 1.0, 2.5}, {{21, 1.0, 1.0}, {22, 3.0, 5.0}}, {{21, 1.0, 0.1}, {22, 3.0, 0.2}},
     "1.0000\t2.5000\t", "1.5000\t2.0000\t", "12.0000\t50.0000\t20.0000\t\n", {1.0, 3.0}},
    // No donor: 0/0 for every parameter, which the platform writes as -nan.
    {"NoDonors", {12, 1.0, 2.5}, {}, {}, "1.0000\t2.5000\t", "-nan\t-nan\t", "12.0000\t-nan\t-nan\t\n", {}},
    // A donor at distance 0 weighs 1e12 and its record keeps the distance 1e-12.
    {"DonorAtDistanceZero", {12, 1.0, 2.5}, {{21, 4.0, 8.0}, {22, 100.0, 100.0}}, {{21, 0.0, 0.0}, {22, 2.0, 0.1}},
     "1.0000\t2.5000\t", "4.0000\t8.0000\t", "12.0000\t300.0000\t220.0000\t\n", {1e-12, 2.0}},
    // Two donors at distance 0 (a negative zero too) weigh equally.
    {"TwoDonorsAtDistanceZero", {12, 1.0, 2.5}, {{21, 4.0, 8.0}, {22, 2.0, 2.0}, {23, 100.0, 100.0}},
     {{21, 0.0, 0.0}, {22, -0.0, 0.0}, {23, 1.0, 0.0}}, "1.0000\t2.5000\t", "3.0000\t5.0000\t",
     "12.0000\t200.0000\t100.0000\t\n", {1e-12, 1e-12, 1.0}},
    // An own parameter of 0: inf, and 0/0 when the weighted value is 0 too.
    {"OwnParameterZero", {12, 0.0, 0.0}, {{21, 5.0, 0.0}}, {{21, 1.0, 0.1}}, "0.0000\t0.0000\t", "5.0000\t0.0000\t",
     "12.0000\tinf\t-nan\t\n", {1.0}},
    // Minus the own value deviates by 200, the own value itself by 0.
    {"MinusOwnAndOwn", {12, 1.0, 2.5}, {{21, -1.0, 2.5}}, {{21, 0.5, 0.1}}, "1.0000\t2.5000\t", "-1.0000\t2.5000\t",
     "12.0000\t200.0000\t0.0000\t\n", {0.5}},
};

void PrintTo(const transfer_case& c, std::ostream* out) { *out << c.name; }

class Transfer : public testing::TestWithParam<transfer_case> {};

TEST_P(Transfer, WritesWeightedParametersAndDeviations) {
    const transfer_case& c = GetParam();
    std::vector<std::array<double, 3>> rows = c.donor_rows;
    rows.insert(rows.begin() + static_cast<long>(rows.size() / 2), c.target);
    const catchment_table table = parameter_table(rows);
    const parameter_lookup lookup = make_parameter_lookup(table);
    std::vector<screening_record> donors = c.donors;

    const transferred_parameters transferred = transfer_parameters(lookup, 12.0, donors);
    EXPECT_EQ(weighted_parameters_text(lookup.row(12.0).subspan(1), transferred.weighted),
              "optimalni hodnoty parametru modelu pro toto nepozorovane povodi\n" + c.own_line +
                  "\nhodnoty parametru modelu vypoctene jako vazeny prumer pro toto nepozorovane povodi\n" +
                  c.weighted_line + "\n");
    EXPECT_EQ(deviation_line(12.0, transferred.deviations), c.deviation_line);
    std::vector<double> distances;
    for (const screening_record& donor : donors) distances.push_back(donor.distance);
    EXPECT_EQ(distances, c.distances_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Transfer, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<transfer_case>& param_info) { return param_info.param.name; });

}  // namespace
