// The warnings about the data: what counts as a case, and the lists cut at
// ten cases (docs/working_folder.md, "Warnings about the data").

#include "report/data_warning_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

catchment_table table_of(int width, const std::vector<double>& cells) {
    catchment_table table;
    table.width = width;
    table.cells = cells;
    table.rows = static_cast<int>(cells.size()) / width;
    for (int r = 0; r < table.rows; ++r) table.lines.push_back(r + 1);
    return table;
}

TEST(DataWarningLines, IdenticalRowsNeedDifferentIdsAndNoNan) {
    const double nan = std::nan("");
    // 1 and 3 equal (-0 is 0); 2 twice under one ID is the cross-check's
    // matter; 4 and 5 hold a NaN.
    const catchment_table descriptors =
        table_of(3, {1, 0, 5, 2, 1, 1, 3, -0.0, 5, 2, 1, 1, 4, nan, 1, 5, nan, 1});
    const data_warnings warnings = find_data_warnings(nullptr, &descriptors, nullptr, nullptr);
    EXPECT_EQ(warnings.identical_catchments, 2);
    EXPECT_EQ(warnings.identical_groups, (std::vector<std::vector<double>>{{1, 3}}));
    EXPECT_TRUE(warnings.constant_columns.empty());
    // One catchment has no constant column to speak of.
    const catchment_table single = table_of(2, {1, 7});
    EXPECT_EQ(data_warning_lines(find_data_warnings(nullptr, &single, nullptr, nullptr)), "");
}

TEST(DataWarningLines, ListTenCasesAndCountThemAll) {
    // 11 pairs of equal rows; in the first value column -9999 in every row
    // (22 codes); 12 columns constant besides.
    std::vector<double> cells;
    for (int r = 0; r < 22; ++r) {
        cells.push_back(r + 1);
        cells.push_back(-9999);
        cells.push_back(r / 2);
        for (int c = 0; c < 12; ++c) cells.push_back(c);
    }
    const catchment_table descriptors = table_of(15, cells);
    const std::string lines = data_warning_lines(find_data_warnings(nullptr, &descriptors, nullptr, nullptr));
    const std::string start = "varovani: soubor nenorm_deskriptory_povodi.txt: ";
    std::string expected = start +
                           "22 povodi ma stejne deskriptory jako jine povodi (navzajem darci ve vzdalenosti 0 s "
                           "vahou 1e12): 1=2, 3=4, 5=6, 7=8, 9=10, 11=12, 13=14, 15=16, 17=18, 19=20, ...\n" +
                           start + "22 hodnot vypada jako kod chybejicich dat (-9999, -999, -99): ";
    for (int r = 1; r <= 10; ++r) expected += "radek " + std::to_string(r) + " povodi " + std::to_string(r) + " sloupec 1 (-9999), ";
    expected += "...\n";
    // Column 1 (-9999 everywhere) is constant too, then columns 3 to 14.
    expected += start + "deskriptor 1 ma ve vsech povodich hodnotu -9999\n";
    for (int c = 3; c <= 11; ++c)
        expected += start + "deskriptor " + std::to_string(c) + " ma ve vsech povodich hodnotu " + std::to_string(c - 3) + "\n";
    expected += start + "dalsich 3 deskriptoru ma ve vsech povodich stejnou hodnotu\n";
    EXPECT_EQ(lines, expected);
}

// A code is named by its line, its catchment and its column, by name where
// the header names it; IDs with leading zeros, which file names drop, are
// warned about per table.
TEST(DataWarningLines, CodesNameTheCatchmentAndColumnAndLeadingZerosAreWarned) {
    catchment_table parameters = table_of(3, {1010000, 5, -999, 1013500, -99, 2});
    parameters.names = {"X1", "X2"};
    parameters.zero_led_ids = 2;
    parameters.zero_led_listed = {"01010000", "01013500"};
    catchment_table descriptors = table_of(2, {1010000, 3, 1013500, -9999});
    EXPECT_EQ(data_warning_lines(find_data_warnings(&parameters, &descriptors, nullptr, nullptr)),
              "varovani: soubor parametry_modelu.txt: 2 hodnot vypada jako kod chybejicich dat (-9999, -999, -99): "
              "radek 1 povodi 1010000 sloupec 2 X2 (-999), radek 2 povodi 1013500 sloupec 1 X1 (-99)\n"
              "varovani: soubor nenorm_deskriptory_povodi.txt: 1 hodnot vypada jako kod chybejicich dat (-9999, -999, "
              "-99): radek 2 povodi 1013500 sloupec 1 (-9999)\n"
              "varovani: soubor parametry_modelu.txt: 2 ID povodi zacina nulou, kterou nazvy souboru a vystupy "
              "vynechavaji: 01010000 jako 1010000, 01013500 jako 1013500\n");
    parameters.zero_led_ids = 11;
    EXPECT_NE(data_warning_lines(find_data_warnings(&parameters, nullptr, nullptr, nullptr))
                  .find("vynechavaji: 01010000 jako 1010000, 01013500 jako 1013500, ...\n"),
              std::string::npos);
}

}  // namespace
