// The option table (common/option_table.h): the --help layout of its rows,
// the parser it makes and the man page's text, on a small table of its own.
#include "common/option_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/man_page.h"
#include "common/run_stop.h"

namespace {

struct toy_settings {
    std::string folder;
    int count = 0;
    bool checked = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> arguments;
};

constexpr option_row<toy_settings> toy_rows[] = {
    {{"--slozka", "SLOZKA", "kde pracovat"},
     [](toy_settings& s, const given_option& o, const char*) { s.folder = o.value; }},
    {{"--pocet", "N", "kolikrat\n(bez volby: 0)", nullptr, true},
     [](toy_settings& s, const given_option& o, const char*) { s.count = o.has_value ? std::stoi(o.value) : 1; }},
    {{"--velmi-dlouha-volba", "HODNOTA", "radek pod volbou\na dalsi"},
     [](toy_settings&, const given_option&, const char*) {}},
    {{"--help", nullptr, "napoveda", "-h"}, [](toy_settings& s, const given_option&, const char*) { s.help = true; }},
};

const option_table<toy_settings> toy_table{
    {"hracka", "[volby]", "Prvni radek popisu.\nDruhy radek.\n", "hracka na zkousku"},
    toy_rows,
    [](toy_settings& s, const std::vector<given_option>& given) {
        s.checked = true;
        if (option_given(given, "--slozka") && s.folder == "spatna") stop_without_pause("spatna slozka\n");
    }};

TEST(OptionTable, HelpPutsEachRowsLinesFromColumn28AndALongHeadOnItsOwnLine) {
    // Two spaces, the head, then the help from column 28; "[N]" for an
    // optional value; the alias first; a head too wide for two spaces before
    // the column leaves its first help line to the next line.
    const std::string expected =
        "pouziti: hracka [volby]\n"
        "\n"
        "Prvni radek popisu.\n"
        "Druhy radek.\n"
        "\n"
        "volby:\n"
        "  --slozka SLOZKA           kde pracovat\n"
        "  --pocet [N]               kolikrat\n"
        "                            (bez volby: 0)\n"
        "  --velmi-dlouha-volba HODNOTA\n"
        "                            radek pod volbou\n"
        "                            a dalsi\n"
        "  -h, --help                napoveda\n";
    EXPECT_EQ(usage_text(toy_table), expected);
}

TEST(OptionTable, ParserAppliesRowsInOrderThenTheCheckButNotForHelp) {
    const toy_settings given = parse_with_table(toy_table, {"--slozka", "a", "--pocet", "--slozka=b"});
    EXPECT_EQ(given.folder, "b");  // the later repetition wins
    EXPECT_EQ(given.count, 1);     // an optional value left out
    EXPECT_TRUE(given.checked);
    EXPECT_EQ(given.arguments, (std::vector<std::string>{"--slozka", "a", "--pocet", "--slozka=b"}));
    EXPECT_EQ(parse_with_table(toy_table, {"--pocet", "7"}).count, 7);

    const toy_settings help = parse_with_table(toy_table, {"--slozka=spatna", "-h"});
    EXPECT_TRUE(help.help);
    EXPECT_FALSE(help.checked);
    try {
        parse_with_table(toy_table, {"--slozka=spatna"});
        FAIL() << "the check let a wrong folder pass";
    } catch (const run_stop& stop) {
        EXPECT_EQ(stop.message, "spatna slozka\n");
        EXPECT_FALSE(stop.pause);
    }
}

TEST(OptionTable, ManPageEscapesMinusesAndBackslashesAndMarksTheValueForm) {
    const std::vector<option_help> rows = {{"--pocet", "N", "a\\b\n.tecka na zacatku", "-p", true}};
    const std::string page = man_page_text({"hracka", "[volby]", "Popis.\n", "hracka na zkousku"}, rows);
    EXPECT_NE(page.find(".SH NAME\nhracka \\- hracka na zkousku\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".TP\n\\fB\\-p\\fR, \\fB\\-\\-pocet\\fR [\\fIN\\fR]\na\\eb\n\\&.tecka na zacatku\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(".SH SYNOPSIS\n.B hracka\n[volby]\n.SH DESCRIPTION\nPopis.\n"), std::string::npos) << page;
}

}  // namespace
