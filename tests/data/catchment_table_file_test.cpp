/*
 * Parses short texts into tables and compares cells, names, line numbers and stop messages with
 * exact expectations. Faults go through two entry points: parse_catchment_table throws a run_stop,
 * whose message stop_message_of returns, while try_parse_catchment_table gives an empty optional
 * for the same text. Line numbers count from 1 and include blank lines, so a message points at the
 * line an editor shows. The messages are compared whole, so a change of wording in the parser has
 * to be repeated here.
 */
#include "data/catchment_table_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/run_stop.h"

namespace {

// Three rows of four cells, stored row after row with the ID first: row 1 starts at index 4 with
// 102.
const std::vector<double> expected_cells = {101, 1.5, -2, 0.25, 102, 3, 4, 5e-3, 103, 6, 7, 8};

TEST(CatchmentTable, ReadsLineByLineWhateverTheLineEndsAndSeparators) {
    // Each text spells the table of expected_cells. The cells are compared for exact equality, so
    // 5e-3 and 0.005 must give the same double, and 102.0 and 1.03e2 must count as whole IDs.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"tabs", "101\t1.5\t-2\t0.25\n102\t3\t4\t5e-3\n103\t6\t7\t8\n"},
        {"windows line ends", "101\t1.5\t-2\t0.25\r\n102\t3\t4\t5e-3\r\n103\t6\t7\t8\r\n"},
        {"last line without line end", "101\t1.5\t-2\t0.25\n102\t3\t4\t5e-3\n103\t6\t7\t8"},
        {"blank lines anywhere", "\n101\t1.5\t-2\t0.25\n \t \n102\t3\t4\t5e-3\n103\t6\t7\t8\n\n\n"},
        {"spaces and runs of separators", "101 1.5  -2\t \t0.25\n  102\t3 4 5e-3 \n103\t\t6\t7\t8\t\n"},
        {"plus signs and integers as reals", "+101\t1.50\t-2.0\t+0.25\n102.0\t3\t4\t0.005\n1.03e2\t6\t7\t8\n"},
    };
    for (const auto& c : cases) {
        const catchment_table table = parse_catchment_table(c.text, "t.txt");
        EXPECT_EQ(table.rows, 3) << c.name;
        EXPECT_EQ(table.width, 4) << c.name;
        EXPECT_EQ(table.cells, expected_cells) << c.name;
    }
}

// Returns the message of the stop, or "no stop" when the text parses, so that a missing stop shows
// up as a plain mismatch of strings.
std::string stop_message_of(const char* text) {
    try {
        parse_catchment_table(text, "t.txt");
    } catch (const run_stop& stop) {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(stop.pause);
        return stop.message;
    }
    return "no stop";
}

TEST(CatchmentTable, StopsAtTheFirstFaultFromTheTopNamingFileLineAndValue) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "soubor t.txt neobsahuje zadna data\n"},
        {"\r\n  \n", "soubor t.txt neobsahuje zadna data\n"},
        {"\n1\t2\n2\t3\t4\n", "soubor t.txt, radek 3: ocekavano 2 hodnot, nalezeno 3\n"},
        {"7\n", "soubor t.txt, radek 1: ocekavano 2 hodnot, nalezeno 1\n"},
        {"1\t2\n2\tnic\n3\n", "soubor t.txt, radek 2: 'nic' neni cislo\n"},
        {"1\t2\t3,5\n", "soubor t.txt, radek 1: '3,5' neni cislo (desetinnym oddelovacem je tecka)\n"},
        {"1\t\"2\"\n", "soubor t.txt, radek 1: '\"2\"' neni cislo\n"},
        {"1\t0x10\n", "soubor t.txt, radek 1: '0x10' neni cislo\n"},
        {"1\t2\n2.5\tx\n", "soubor t.txt, radek 2: ID povodi '2.5' neni cele cislo\n"},
        {"nan\t2\n", "soubor t.txt, radek 1: ID povodi 'nan' neni cele cislo\n"},
        {"1\t2\r\r\n", "soubor t.txt, radek 1: '2\r' neni cislo\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stop_message_of(c.text), c.message) << c.text;
        // The form that does not stop gives no table for the same faults.
        EXPECT_FALSE(try_parse_catchment_table(c.text).has_value()) << c.text;
    }
    const std::optional<catchment_table> whole = try_parse_catchment_table("\n1\t2\t3\n4 5 6\n");
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->cells, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(whole->width, 3);
}

// The field count expected is the one most data lines hold, so that an extra
// column in the first line is blamed on it; ties go to the count that comes
// first; a majority of lone fields is no count, and the first line's holds.
TEST(CatchmentTable, BlamesTheLineThatDiffersFromMostLines) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1\t2\t3\n2\t3\n3\t4\n", "soubor t.txt, radek 1: ocekavano 2 hodnot jako na vetsine radku, nalezeno 3\n"},
        {"kod\n1\t2\n2\t3\n",
         "soubor t.txt, radek 1: ocekavano 2 hodnot jako na vetsine radku, nalezeno 1 (je-li radek zahlavim, jeho prvni "
         "sloupec se musi jmenovat ID)\n"},
        {"1\t2\t3\n2\t3\n", "soubor t.txt, radek 2: ocekavano 3 hodnot, nalezeno 2\n"},
        {"1\t2\n2\t3\t4\n3\t4\t5\n4\t5\n", "soubor t.txt, radek 2: ocekavano 2 hodnot, nalezeno 3\n"},
        {"1\t2\t3\n4\n5\n", "soubor t.txt, radek 2: ocekavano 3 hodnot, nalezeno 1\n"},
        // The first fault from the top: the count of line 1 before the 'x' of line 2.
        {"1\t2\t3\n2\tx\n3\t4\n", "soubor t.txt, radek 1: ocekavano 2 hodnot jako na vetsine radku, nalezeno 3\n"},
        // A line with commas is told how values are separated.
        {"1,5\t2\n2\t3\n", "soubor t.txt, radek 1: '1,5' neni cislo (desetinnym oddelovacem je tecka)\n"},
        {"1,0.5\n2,0.7\n",
         "soubor t.txt, radek 1: ocekavano 2 hodnot, nalezeno 1 (hodnoty se oddeluji tabulatory nebo mezerami, ne "
         "carkami)\n"},
        {"1\t2\t3\n2\t3,5\n",
         "soubor t.txt, radek 2: ocekavano 3 hodnot, nalezeno 2 (hodnoty se oddeluji tabulatory nebo mezerami, ne "
         "carkami)\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(stop_message_of(c.text), c.message) << c.text;
}

// A header line, the first that is not blank, "ID" in any case, names the
// value columns; the rows and their lines are those of the data lines.
TEST(CatchmentTable, HeaderLineNamesTheColumns) {
    const struct {
        const char* name;
        const char* text;
        int header;
        std::vector<int> lines;
    } cases[] = {
        {"tabs", "ID\tarea\t12\n101\t1.5\t-2\n102\t3\t4\n", 1, {2, 3}},
        {"blank lines, lower case, spaces", "\n \r\n id  area 12\r\n\n101 1.5 -2\n102 3 4\n", 3, {5, 6}},
    };
    for (const auto& c : cases) {
        const catchment_table table = parse_catchment_table(c.text, "t.txt");
        EXPECT_EQ(table.names, (column_names{"area", "12"})) << c.name;
        EXPECT_EQ(table.cells, (std::vector<double>{101, 1.5, -2, 102, 3, 4})) << c.name;
        EXPECT_EQ(table.lines, c.lines) << c.name;
        const std::vector<row_origin> origins = table_row_origins(c.text);
        // Fatal, because origins[1] is read next and would be out of range in a shorter vector.
        ASSERT_EQ(origins.size(), 2u) << c.name;
        EXPECT_EQ(origins[1].line, c.lines[1]) << c.name;
        EXPECT_EQ(origins[1].id_text, "102") << c.name;
        EXPECT_EQ(header_line(c.text), c.header) << c.name;
    }
    const catchment_table plain = parse_catchment_table("\n1\t2\n", "t.txt");
    EXPECT_TRUE(plain.names.empty());
    EXPECT_EQ(plain.lines, (std::vector<int>{2}));
    // 0 stands for no header, which can't be mistaken for a line since lines count from 1.
    EXPECT_EQ(header_line("\n1\t2\n"), 0);
}

TEST(CatchmentTable, HeaderFaultsStopBeforeTheDataLines) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"ID\ta\n1\t2\t3\n2\t3\t4\n",
         "soubor t.txt, radek 1: v zahlavi chybi nazev sloupce: 1 nazvu, radky dat maji 2 hodnot za ID\n"},
        {"id\n1\t2\n2\t3\n", "soubor t.txt, radek 1: v zahlavi chybi nazev sloupce: 0 nazvu, radky dat maji 1 hodnot za ID\n"},
        // A name with a space reads as two names.
        {"\nID area km2 lat\n1 2 3\n",
         "soubor t.txt, radek 2: zahlavi ma 3 nazvu, radky dat maji jen 2 hodnot za ID (nazev nesmi obsahovat mezeru)\n"},
        // Compared exactly: a and A are two names; the first fault from the top.
        {"ID a A a\n1 2 3 4\n2 x 3 4\n", "soubor t.txt, radek 1: nazev 'a' je v zahlavi dvakrat (sloupce 1 a 3)\n"},
        {"ID a\n\n", "soubor t.txt neobsahuje zadna data\n"},
        // Only the first line that is not blank is a header.
        {"1\t2\nID\t3\n", "soubor t.txt, radek 2: 'ID' neni cislo (ID povodi musi byt cele cislo)\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stop_message_of(c.text), c.message) << c.text;
        EXPECT_FALSE(try_parse_catchment_table(c.text).has_value()) << c.text;
    }
}

TEST(CatchmentTable, ValuesMayBeNotANumberOrInfiniteButIdsMayNot) {
    // Numbers outside the range of a double are accepted as values: -1e400 becomes minus infinity
    // and 1e-400 becomes 0. An ID of nan is refused in the fault cases above.
    const catchment_table table = parse_catchment_table("5\tnan\tinf\t-1e400\t1e-400\n", "t.txt");
    ASSERT_EQ(table.width, 5);
    EXPECT_TRUE(std::isnan(table.cells[1]));
    EXPECT_EQ(table.cells[2], std::numeric_limits<double>::infinity());
    EXPECT_EQ(table.cells[3], -std::numeric_limits<double>::infinity());
    EXPECT_EQ(table.cells[4], 0.0);
}

}  // namespace

namespace {

// Each fault a spreadsheet or another program's export brings stops with a
// line that says what to do (docs/working_folder.md, "Files as other programs write them").
TEST(CatchmentTable, MessagesSayWhatToDo) {
    // The hint depends on what the field looks like. One comma, as in '-0,25', is taken for a
    // decimal comma, but '0.5,3,4' has two and is taken for several values. Where semicolons and
    // commas meet, as in "1;0,5", the semicolon decides. 'station_id' on the first line gets the
    // header hint, while '02AB001' gets the ID hint even there. In "ID ID X" the second ID is
    // value column 1, because numbering starts after the real ID column.
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"a header whose first name is not ID", "station_id\tarea\tlat\n1\t2\t3\n2\t3\t4\n",
         "soubor t.txt, radek 1: 'station_id' neni cislo (je-li radek zahlavim, jeho prvni sloupec se musi jmenovat "
         "ID)\n"},
        {"gauge_id, after blank lines", "\n\ngauge_id area\n1 2\n",
         "soubor t.txt, radek 3: 'gauge_id' neni cislo (je-li radek zahlavim, jeho prvni sloupec se musi jmenovat "
         "ID)\n"},
        {"Kod with a name more than the values", "Kod\tplocha\tvyska\n1\t2\n2\t3\n",
         "soubor t.txt, radek 1: ocekavano 2 hodnot jako na vetsine radku, nalezeno 3 (je-li radek zahlavim, jeho "
         "prvni sloupec se musi jmenovat ID)\n"},
        {"semicolons between the fields", "1;0.5;10\n2;0.7;20\n",
         "soubor t.txt, radek 1: ocekavano 2 hodnot, nalezeno 1 (hodnoty se oddeluji tabulatory nebo mezerami, ne "
         "stredniky)\n"},
        {"semicolons and decimal commas", "1;0,5\n2;0,7\n",
         "soubor t.txt, radek 1: ocekavano 2 hodnot, nalezeno 1 (hodnoty se oddeluji tabulatory nebo mezerami, ne "
         "stredniky)\n"},
        {"a semicolon inside a field", "1\t0.5;3\n",
         "soubor t.txt, radek 1: '0.5;3' neni cislo (hodnoty se oddeluji tabulatory nebo mezerami, ne stredniky)\n"},
        {"commas between values of a field", "1\t0.5,3,4\n",
         "soubor t.txt, radek 1: '0.5,3,4' neni cislo (hodnoty se oddeluji tabulatory nebo mezerami, ne carkami)\n"},
        {"a decimal comma", "1\t2\n2\t-0,25\n", "soubor t.txt, radek 2: '-0,25' neni cislo (desetinnym oddelovacem je tecka)\n"},
        {"an ID of letters and digits", "1\t2\n02AB001\t3\n",
         "soubor t.txt, radek 2: '02AB001' neni cislo (ID povodi musi byt cele cislo)\n"},
        {"an ID of letters on the first line of numbers", "02AB001\t3\t4\n",
         "soubor t.txt, radek 1: '02AB001' neni cislo (ID povodi musi byt cele cislo)\n"},
        {"a value column named ID", "ID\tID\tX\n1\t2\t3\n",
         "soubor t.txt, radek 1: sloupec 1 se v zahlavi jmenuje 'ID'; nazev ID patri jen prvnimu sloupci (ID povodi)\n"},
        {"a value column named id", "ID\tarea\tid\n1\t2\t3\n",
         "soubor t.txt, radek 1: sloupec 2 se v zahlavi jmenuje 'id'; nazev ID patri jen prvnimu sloupci (ID povodi)\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stop_message_of(c.text), c.message) << c.name;
        EXPECT_FALSE(try_parse_catchment_table(c.text).has_value()) << c.name;
    }
}

// IDs written with leading zeros are read as their numbers; the table keeps
// how the file wrote the first ten, for the warning.
TEST(CatchmentTable, KeepsTheIdsWrittenWithLeadingZeros) {
    std::string text = "ID\tx\n";
    // Writes 01010001 to 01010009, then 01010000, 01010001 and 01010002, since i % 10 wraps at 10.
    // The last two repeat earlier IDs, which the parser accepts.
    for (int i = 1; i <= 12; ++i) text += "0101000" + std::to_string(i % 10) + "\t1\n";
    text += "0\t2\n10\t3\n-007\t4\n";
    const catchment_table table = parse_catchment_table(text, "t.txt");
    EXPECT_EQ(table.id(0), 1010001.0);
    // The twelve from the loop and -007, whose zero follows a sign. A bare 0 and 10 don't count.
    // The list stops at ten, so its last entry is the one written for i = 10.
    EXPECT_EQ(table.zero_led_ids, 13);
    ASSERT_EQ(table.zero_led_listed.size(), 10u);
    EXPECT_EQ(table.zero_led_listed.front(), "01010001");
    EXPECT_EQ(table.zero_led_listed.back(), "01010000");
    EXPECT_EQ(parse_catchment_table("1\t2\n", "t.txt").zero_led_ids, 0);
}

}  // namespace
