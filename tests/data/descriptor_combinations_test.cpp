/*
 * Checks the steps from the text of the settings and combination list to the data of one run:
 * parsing, projecting a table onto the chosen columns, and splitting it into a target row and the
 * gauged rest. Descriptor numbers count from 1 because column 0 of a table holds the ID, so a
 * number can be used directly as a column index.
 */
#include "data/descriptor_combinations.h"

#include <gtest/gtest.h>

#include "common/run_stop.h"
#include "report/console_lines.h"

namespace {

TEST(DescriptorSettings, TwoWholeNumbersWhateverTheWhiteSpace) {
    // The second number is a code, and 6 must map to z_score. Text after the two numbers is
    // ignored.
    const descriptor_settings s = parse_descriptor_settings("\n 3\r\n\t6 anything after\n");
    EXPECT_EQ(s.combination_size, 3);
    EXPECT_EQ(s.normalisation, normalisation_code::z_score);
}

TEST(CombinationList, OneCombinationPerNonBlankLine) {
    // Each line must hold 3 numbers from 1 to 16. Order and repeats are kept, as in 3 1 3, and the
    // last line needs no line end.
    const std::vector<combination> list =
        parse_combination_list("1\t2\t3\r\n\n  \t\n3 1 3\n2\t\t4\t5\t\n16\t15\t1", 3, 16);
    const std::vector<combination> expected = {{1, 2, 3}, {3, 1, 3}, {2, 4, 5}, {16, 15, 1}};
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(parse_combination_list("\n\n", 3, 16).empty());
}

// Tokens from left to right, then the count, then the column numbers.
TEST(CombinationList, StopsAtTheFirstFaultOfTheFirstFaultyLine) {
    // Parsed for 2 numbers per line and 4 descriptors. In "1 x 9 9" the token 'x' is reported
    // before the excess count and the 9s out of range. -1 is a whole number and fails on the
    // range, while 99999999999 doesn't fit an int and is refused as a token.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 2\n1 x 9 9\n", "soubor kombinace_deskriptoru.txt, radek 2: 'x' neni cele cislo\n"},
        {"1 9\n", "soubor kombinace_deskriptoru.txt, radek 1: deskriptor 9 neexistuje (1 az 4)\n"},
        {"\n\n1 2 3\n", "soubor kombinace_deskriptoru.txt, radek 3: ocekavano 2 cisel, nalezeno 3\n"},
        {"1\n", "soubor kombinace_deskriptoru.txt, radek 1: ocekavano 2 cisel, nalezeno 1\n"},
        {"1 -1\n", "soubor kombinace_deskriptoru.txt, radek 1: deskriptor -1 neexistuje (1 az 4)\n"},
        {"1 1e0\n", "soubor kombinace_deskriptoru.txt, radek 1: '1e0' neni cele cislo\n"},
        {"1 99999999999\n", "soubor kombinace_deskriptoru.txt, radek 1: '99999999999' neni cele cislo\n"},
        // Numbers separated otherwise than by tabs or spaces: the note says how.
        {"1,2\n", "soubor kombinace_deskriptoru.txt, radek 1: '1,2' neni cele cislo (hodnoty se oddeluji tabulatory "
                  "nebo mezerami, ne carkami)\n"},
        {"1;2\n", "soubor kombinace_deskriptoru.txt, radek 1: '1;2' neni cele cislo (hodnoty se oddeluji tabulatory "
                  "nebo mezerami, ne stredniky)\n"},
    };
    for (const auto& c : cases) {
        std::string message = "no stop";
        try {
            parse_combination_list(c.text, 2, 4);
        } catch (const run_stop& stop) {
            message = stop.message;
        }
        EXPECT_EQ(message, c.message) << c.text;
    }
}

TEST(Combination, AnnouncementListsTheColumnsEachWithATab) {
    EXPECT_EQ(combination_announcement({3, 1, 12}), "prave pocitam kombinaci deskriptoru: \n3\t1\t12\t\n");
}

TEST(Combination, ProjectionKeepsIdsAndTakesColumnsInListOrderRepeatsIncluded) {
    catchment_table normalised(2, 4);
    normalised.cells = {10, 0.1, 0.2, 0.3,  //
                        20, 1.1, 1.2, 1.3};
    catchment_table projected;
    // The ID plus three chosen columns gives width 4. For row 10 the list 3, 1, 3 picks 0.3, 0.1,
    // 0.3.
    project_combination(normalised, {3, 1, 3}, projected);
    EXPECT_EQ(projected.width, 4);
    EXPECT_EQ(projected.cells, (std::vector<double>{10, 0.3, 0.1, 0.3, 20, 1.3, 1.1, 1.3}));
}

TEST(TargetSplit, GaugedRowsAreTheOthersInTableOrder) {
    catchment_table table(4, 2);
    table.cells = {1, 0.1, 2, 0.2, 3, 0.3, 4, 0.4};
    const struct {
        int target;
        std::vector<double> gauged_ids;
    } cases[] = {{0, {2, 3, 4}}, {2, {1, 2, 4}}, {3, {1, 2, 3}}};
    for (const auto& c : cases) {
        // The split holds a pointer to the table, so the table must outlive it. With target 2,
        // gauged rows 0 and 1 are table rows 0 and 1, and gauged row 2 is table row 3, with ID 4.
        const target_split split{&table, c.target};
        EXPECT_EQ(split.target_row()[0], c.target + 1);
        std::vector<double> ids;
        for (int i = 0; i < split.gauged_count(); ++i) ids.push_back(split.gauged_row(i)[0]);
        EXPECT_EQ(ids, c.gauged_ids);
    }
    EXPECT_EQ(target_announcement(17.0), "\npocitam povodi: 17\n");
}

TEST(TargetSplit, NumberOfTargetsFollowsTheScope) {
    run_settings all;
    all.scope = scope_code::all;
    all.target_count = 2;
    EXPECT_EQ(number_of_targets(all, 5), 5);
    run_settings first;
    first.scope = scope_code::first;
    // With scope first the count is used as given from 0 to the 5 rows, and -3 becomes 0; scope
    // all above ignores its count of 2.
    for (const auto& [count, targets] : {std::pair{2, 2}, std::pair{5, 5}, std::pair{0, 0}, std::pair{-3, 0}}) {
        first.target_count = count;
        EXPECT_EQ(number_of_targets(first, 5), targets);
    }
}

}  // namespace
