// The names of a table's columns in the reports, and lists of columns on the
// command line that name them (docs/working_folder.md, "Names of the columns").

#include "data/column_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_stop.h"

namespace {

const column_names names{"area", "lat", "elev"};

TEST(ColumnNames, LabelsAreNamesOrTheNumbersOfBefore) {
    EXPECT_EQ(descriptor_set_label(names, {1, 3}), "area elev");
    EXPECT_EQ(descriptor_set_label({}, {1, 3}), "1 3");
    EXPECT_EQ(parameter_label(names, 2), "lat");
    EXPECT_EQ(parameter_label({}, 2), "p2");
    EXPECT_EQ(column_label({}, 12), "12");
    // A column beyond the names (a list changed since) keeps its number.
    EXPECT_EQ(descriptor_set_label(names, {2, 4}), "lat 4");
    EXPECT_EQ(parameter_label(names, 4), "p4");
}

TEST(ColumnNames, TwoTablesAgreeWhereBothNameTheirColumns) {
    EXPECT_EQ(names_disagreement(names, names), 0);
    EXPECT_EQ(names_disagreement(names, {}), 0);
    EXPECT_EQ(names_disagreement({}, names), 0);
    EXPECT_EQ(names_disagreement(names, {"area", "lon", "elev"}), 2);
}

std::vector<int> resolved(const char* text, const column_names& with) {
    column_list list;
    EXPECT_TRUE(parse_column_list(text, list)) << text;
    return columns_of_list(list, with, "--deskriptory", "t.txt");
}

std::string stop_of(const char* text, const column_names& with) {
    try {
        resolved(text, with);
    } catch (const run_stop& stop) {
        EXPECT_FALSE(stop.pause);
        return stop.message;
    }
    return "no stop";
}

TEST(ColumnNames, ListsTakeNumbersRangesAndNamesInTheirOrder) {
    EXPECT_EQ(resolved("elev,1-2,3", names), (std::vector<int>{3, 1, 2, 3}));
    EXPECT_EQ(resolved("9,3-4", {}), (std::vector<int>{9, 3, 4}));
    // A whole number is a column number even where a column is so named.
    EXPECT_EQ(resolved("2", {"2", "1"}), (std::vector<int>{2}));
    EXPECT_EQ(stop_of("area,Lat", names),
              "volba --deskriptory: deskriptor 'Lat' neni v zahlavi souboru t.txt; zahlavi ma nazvy area, lat, elev\n");
    // A long header is listed up to its 20th name, then counted; a long name
    // is quoted by its first 100 bytes.
    column_names many;
    for (int c = 1; c <= 25; ++c) many.push_back("d" + std::to_string(c));
    std::string listed;
    for (int c = 1; c <= 20; ++c) listed += (c == 1 ? "d" : ", d") + std::to_string(c);
    EXPECT_EQ(stop_of("elev", many),
              "volba --deskriptory: deskriptor 'elev' neni v zahlavi souboru t.txt; zahlavi ma nazvy " + listed +
                  ", ... (celkem 25)\n");
    const std::string long_name(300, 'x');
    EXPECT_EQ(stop_of(long_name.c_str(), {"a"}), "volba --deskriptory: deskriptor '" + std::string(100, 'x') +
                                                     "...' neni v zahlavi souboru t.txt; zahlavi ma nazvy a\n");
    EXPECT_EQ(stop_of("1,area", {}),
              "volba --deskriptory: 'area' neni cislo sloupce a soubor t.txt nema zahlavi s nazvy sloupcu\n");
    column_list list;
    for (const char* malformed : {"", "1,,2", "3-1", "a-b", "1-x", "2,"})
        EXPECT_FALSE(parse_column_list(malformed, list)) << malformed;
}

}  // namespace
