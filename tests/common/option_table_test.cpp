// The option table (common/option_table.h): the --help layout of its rows,
// the parser it makes and the man page's text, on a small table of its own.
#include "common/option_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/man_page.h"
#include "common/run_stop.h"
#include "common/shared_options.h"
#include "common/transfer_scheme.h"

namespace {

// What the toy rows write to. The check alone sets checked, which shows the tests whether it ran;
// arguments is expected back from the parser, as no row fills it.
struct toy_settings {
    std::string folder;
    int count = 0;
    bool checked = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> arguments;
};

// Each row stands for one layout: a required value, an optional value with two lines of help, a
// head too wide for its column, and a flag with an alias. --pocet without a value stores 1, which
// tells it apart from the 0 of an option not given.
constexpr option_row<toy_settings> toy_rows[] = {
    {{"--slozka", "SLOZKA", "kde pracovat"},
     [](toy_settings& s, const given_option& o, const char*) { s.folder = o.value; }},
    {{"--pocet", "N", "kolikrat\n(bez volby: 0)", nullptr, true},
     [](toy_settings& s, const given_option& o, const char*) { s.count = o.has_value ? std::stoi(o.value) : 1; }},
    {{"--velmi-dlouha-volba", "HODNOTA", "radek pod volbou\na dalsi"},
     [](toy_settings&, const given_option&, const char*) {}},
    {{"--help", nullptr, "napoveda", "-h"}, [](toy_settings& s, const given_option&, const char*) { s.help = true; }},
};

// The check refuses a single folder name, which gives the tests one input that gets past the rows
// and is stopped only afterwards.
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
    // "--slozka SLOZKA" with its indent takes 17 columns and is padded to 28. The long head takes
    // 30, so its help starts on the next line.
    EXPECT_EQ(usage_text(toy_table), expected);
}

TEST(OptionTable, ParserAppliesRowsInOrderThenTheCheckButNotForHelp) {
    // Both spellings of a value are used, "--slozka a" and "--slozka=b". --pocet stands before
    // another option, which it must not swallow as its value.
    const toy_settings given = parse_with_table(toy_table, {"--slozka", "a", "--pocet", "--slozka=b"});
    EXPECT_EQ(given.folder, "b");  // the later repetition wins
    EXPECT_EQ(given.count, 1);     // an optional value left out
    EXPECT_TRUE(given.checked);
    // The arguments come back as they were given, with "--slozka=b" not split.
    EXPECT_EQ(given.arguments, (std::vector<std::string>{"--slozka", "a", "--pocet", "--slozka=b"}));
    EXPECT_EQ(parse_with_table(toy_table, {"--pocet", "7"}).count, 7);

    // This folder would be refused by the check, so getting settings back at all shows that help
    // skipped it.
    const toy_settings help = parse_with_table(toy_table, {"--slozka=spatna", "-h"});
    EXPECT_TRUE(help.help);
    EXPECT_FALSE(help.checked);
    try {
        // The stop arrives as a run_stop exception, so the test can read its message and its pause
        // flag. A normal return reaches FAIL.
        parse_with_table(toy_table, {"--slozka=spatna"});
        FAIL() << "the check let a wrong folder pass";
    } catch (const run_stop& stop) {
        EXPECT_EQ(stop.message, "spatna slozka\n");
        EXPECT_FALSE(stop.pause);
    }
}

TEST(OptionTable, ManPageEscapesMinusesAndBackslashesAndMarksTheValueForm) {
    // The help text holds what roff would misread: a backslash, and a line that starts with a dot,
    // which would be taken as a request.
    const std::vector<option_help> rows = {{"--pocet", "N", "a\\b\n.tecka na zacatku", "-p", true}};
    const std::string page = man_page_text({"hracka", "[volby]", "Popis.\n", "hracka na zkousku"}, rows);
    EXPECT_NE(page.find(".SH NAME\nhracka \\- hracka na zkousku\n"), std::string::npos) << page;
    // The backslash becomes \e, the leading dot is shielded by the zero-width \&, and the minuses
    // are written \-. The alias comes first, and the brackets mark the value as optional.
    EXPECT_NE(page.find(".TP\n\\fB\\-p\\fR, \\fB\\-\\-pocet\\fR [\\fIN\\fR]\na\\eb\n\\&.tecka na zacatku\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(".SH SYNOPSIS\n.B hracka\n[volby]\n.SH DESCRIPTION\nPopis.\n"), std::string::npos) << page;
}

// The scheme's shared rows, as any tool that takes them declares them.
struct scheme_settings {
    // The shared rows store their values here.
    transfer_scheme scheme;
    bool help = false;
    bool version = false;
};

constexpr option_row<scheme_settings> scheme_rows[] = {nearest_donors_option<scheme_settings>(),
                                                        combination_rule_option<scheme_settings>()};
// No check is given, so the refusals tested below come from the rows themselves. The name
// "nastroj" returns in the hint at the end of each message.
const option_table<scheme_settings> scheme_table{{"nastroj", "[volby]", "Popis.\n", "nastroj"}, scheme_rows};

TEST(OptionTable, TheSchemeRowsSetTheDonorAndCombinationRulesAndRefuseOtherValues) {
    EXPECT_EQ(parse_with_table(scheme_table, {}).scheme, transfer_scheme{});
    // The members not named in the expected scheme keep their defaults, so the comparison also
    // shows that the two options changed nothing else.
    EXPECT_EQ(parse_with_table(scheme_table, {"--nejblizsich", "12", "--slouceni=logprumer"}).scheme,
              (transfer_scheme{.nearest_donors = 12, .combination = combination_rule::log_mean}));
    EXPECT_EQ(parse_with_table(scheme_table, {"--slouceni", "medoid"}).scheme.combination, combination_rule::medoid);
    // In each case arguments[1] is the refused value, which the message quotes. "0" lies just
    // below the lowest count allowed, and "2.5" is a number but not a whole one.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } refused[] = {
        {{"--nejblizsich", "0"}, "volba --nejblizsich: '0' neni cele cislo od 1 (napoveda: nastroj --help)\n"},
        {{"--nejblizsich", "2.5"}, "volba --nejblizsich: '2.5' neni cele cislo od 1 (napoveda: nastroj --help)\n"},
        {{"--slouceni", "mean"},
         "volba --slouceni: 'mean' neni prumer, median, logprumer ani medoid (napoveda: nastroj --help)\n"},
    };
    for (const auto& c : refused) {
        try {
            parse_with_table(scheme_table, c.arguments);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining cases.
            ADD_FAILURE() << c.arguments[1] << " was taken";
        } catch (const run_stop& stop) {
            EXPECT_EQ(stop.message, c.message);
        }
    }
    // Each --help line of the rows within 80 columns.
    for (const option_help& row : help_rows(scheme_table)) {
        std::string help = row.help;
        // Walks the help text line by line. The last line has no newline, so its end is set to the
        // size, and the next start, one past that, ends the loop. An empty text is still measured
        // once.
        for (std::size_t start = 0, end = 0; start <= help.size(); start = end + 1) {
            end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            // The help starts at column 28, which leaves 52 characters for a line: 28 + 52 = 80
            // passes, 53 fails.
            EXPECT_LE(28 + end - start, 80u) << help.substr(start, end - start);
        }
    }
}

}  // namespace
