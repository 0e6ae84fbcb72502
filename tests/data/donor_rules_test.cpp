/*
 * Follows the donor rules from their settings text and the efficiency table to the flags and
 * report lines they produce. parse_donor_rule_settings reads two thresholds and a limit,
 * efficiency_of_rows lines the efficiencies up with the rows of the gauged table, and
 * make_donor_rules compares the two, giving each row one flag for being a donor and one for being
 * scored. Settings are optional: without them the efficiencies are kept but exclude nobody.
 */
#include "data/donor_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "report/console_lines.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Takes a callable so that one helper serves both parsers. Only a run_stop is turned into text;
// another exception passes through and fails the test.
template <class Body>
std::string stop_message_of(Body body) {
    try {
        body();
    } catch (const run_stop& stop) {
        return stop.message;
    }
    return "no stop";
}

TEST(DonorRuleSettings, ThreeValuesWhateverTheWhiteSpaceAndMinusInfinityForNoThreshold) {
    // Values are separated by any white space, so they may share a line, and what follows the
    // third is ignored. Infinite thresholds can be compared with EXPECT_EQ because an infinity
    // equals itself.
    const struct {
        const char* text;
        donor_rule_settings expected;
    } cases[] = {
        {"0.6\n0.5\n5\n", {0.6, 0.5, 5}},
        {"0.6 0.5 5", {0.6, 0.5, 5}},
        {"-0.25\r\n1e-1\r\n0\r\nwhatever follows\r\n", {-0.25, 0.1, 0}},
        {"-inf\n-INF\n12\n", {-infinity, -infinity, 12}},
        {"inf 0 +3 4 5", {infinity, 0.0, 3}},
    };
    for (const auto& c : cases) {
        const donor_rule_settings s = parse_donor_rule_settings(c.text);
        EXPECT_EQ(s.min_donor_efficiency, c.expected.min_donor_efficiency) << c.text;
        EXPECT_EQ(s.min_target_efficiency, c.expected.min_target_efficiency) << c.text;
        EXPECT_EQ(s.max_donors, c.expected.max_donors) << c.text;
    }
}

TEST(DonorRuleSettings, StopsAtTheFirstBadValueNamingItsLineAndQuotingIt) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "soubor settings_darci.txt: chybi hodnota c. 1 (min_ucinnost_darce)\n"},
        {"0.6\n", "soubor settings_darci.txt: chybi hodnota c. 2 (min_ucinnost_cile)\n"},
        {"0.6 0.6\n\n", "soubor settings_darci.txt: chybi hodnota c. 3 (max_darcu)\n"},
        {"0,6\n0.6\n5\n",
         "soubor settings_darci.txt, radek 1: hodnota c. 1 (min_ucinnost_darce) '0,6' neni platna mez ucinnosti "
         "(realne cislo, -inf = bez meze) (desetinnym oddelovacem je tecka)\n"},
        {"0.6\n\nnan\n5\n",
         "soubor settings_darci.txt, radek 3: hodnota c. 2 (min_ucinnost_cile) 'nan' neni platna mez ucinnosti "
         "(realne cislo, -inf = bez meze)\n"},
        {"0.6\n0.6\n-1\n", "soubor settings_darci.txt, radek 3: hodnota c. 3 (max_darcu) '-1' neni cele cislo od 0 "
                           "(0 = bez omezeni)\n"},
        {"0.6 0.6 2.5", "soubor settings_darci.txt, radek 1: hodnota c. 3 (max_darcu) '2.5' neni cele cislo od 0 "
                        "(0 = bez omezeni)\n"},
        {"x 0.6 five", "soubor settings_darci.txt, radek 1: hodnota c. 1 (min_ucinnost_darce) 'x' neni platna mez "
                       "ucinnosti (realne cislo, -inf = bez meze)\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stop_message_of([&] { parse_donor_rule_settings(c.text); }), c.message) << c.text;
}

// The gauged tables: the parameter table names the catchments (and the order
// of the check for missing ones), the rows are those of the descriptor table.
const catchment_table parameter_table = parse_catchment_table("7\t1\n3\t1\n5\t1\n", "p.txt");
// Holds the same IDs as parameter_table in another order (5, 7, 3 against 7, 3, 5), so a result in
// the wrong order can't pass unnoticed.
const catchment_table descriptor_rows = parse_catchment_table("5\t0\n7\t0\n3\t0\n", "d.txt");

TEST(CalibrationEfficiency, OneValuePerRowOfTheGaugedTableWhateverTheTableOrderAndExtraIds) {
    // Results follow descriptor_rows: -1e6 for 5, nan for 7 and 0.8 for 3. ID 99 is in neither
    // table and is skipped, and nan is accepted as an efficiency.
    const std::vector<double> efficiency =
        efficiency_of_rows("\n3\t0.8\n99\t0.1\n7\tnan\n\n5\t-1e6\n", parameter_table, descriptor_rows);
    ASSERT_EQ(efficiency.size(), 3u);
    EXPECT_EQ(efficiency[0], -1e6);
    EXPECT_TRUE(std::isnan(efficiency[1]));
    EXPECT_EQ(efficiency[2], 0.8);
}

TEST(CalibrationEfficiency, StopsForAnotherWidthARepeatedIdAndTheFirstGaugedIdItLacks) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"\n3\t0.8\t1\n7\t0.5\t1\n5\t1\t1\n", "soubor ucinnost_kalibrace.txt, radek 2: ocekavano 2 hodnot, nalezeno 3\n"},
        {"3\t0.8\n7\t0.5\n\n3.0\t0.9\n5\t1\n", "soubor ucinnost_kalibrace.txt, radek 4: povodi 3.0 je v souboru uz na radku 1\n"},
        // Every gauged catchment it lacks, in one stop.
        {"5\t0.8\n",
         "soubor ucinnost_kalibrace.txt: chybi povodi 7 (je v souboru parametry_modelu.txt); chybi celkem 2 povodi: 7 3\n"},
        {"7\t0.8\n5\t0.8\n", "soubor ucinnost_kalibrace.txt: chybi povodi 3 (je v souboru parametry_modelu.txt)\n"},
        {"7\t0,8\n", "soubor ucinnost_kalibrace.txt, radek 1: '0,8' neni cislo (desetinnym oddelovacem je tecka)\n"},
        // NSE and KGE are at most 1: a table in percent stops at its first value above 1.
        {"3\t0.8\n7\t1\n5\t74.9\n",
         "soubor ucinnost_kalibrace.txt, radek 3: ucinnost povodi 5 '74.9' je vetsi nez 1; NSE i KGE jsou nejvyse 1 (neni "
         "tabulka v procentech?)\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stop_message_of([&] { efficiency_of_rows(c.text, parameter_table, descriptor_rows); }), c.message)
            << c.text;
}

TEST(DonorRules, ThresholdsIncludeTheirValueANaNPassesNoneAndTheLinesCountBoth) {
    const donor_rule_settings settings{0.6, 0.0, 4};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Against 0.6 only the values 0.6 and 0.9 pass, which leaves 4 of 6 below; against 0.0 only
    // minus infinity and nan fail, which leaves 2.
    const donor_rules rules = make_donor_rules(&settings, {0.6, 0.599, 0.0, -infinity, nan, 0.9});
    EXPECT_EQ(rules.eligible, (std::vector<char>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(rules.scored, (std::vector<char>{1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(donor_rules_lines(rules),
              "pravidla darcu (settings_darci.txt): min_ucinnost_darce 0.6, min_ucinnost_cile 0, max_darcu 4\n"
              "ucinnost kalibrace: 4 z 6 povodi pod min_ucinnost_darce (nikdy darci), 2 pod min_ucinnost_cile "
              "(mimo skore)\n");

    // A threshold of minus infinity lets every number through, but nan still fails because no
    // comparison with it holds. Hence 1 of 2 in both counts.
    const donor_rule_settings none{-infinity, -infinity, 0};
    EXPECT_EQ(donor_rules_lines(make_donor_rules(&none, {0.1, nan})),
              "pravidla darcu (settings_darci.txt): min_ucinnost_darce -inf, min_ucinnost_cile -inf, max_darcu 0\n"
              "ucinnost kalibrace: 1 z 2 povodi pod min_ucinnost_darce (nikdy darci), 1 pod min_ucinnost_cile "
              "(mimo skore)\n");

    // The efficiency table alone applies no rule: every row is a donor and scored.
    const donor_rules table_only = make_donor_rules(nullptr, {nan, -5.0});
    EXPECT_FALSE(table_only.in_use);
    // Row 0 has the efficiency nan, which would fail any threshold, so this shows that no
    // threshold is applied when the settings are null.
    EXPECT_TRUE(table_only.is_eligible(0) && table_only.is_scored(0));
    // 0 means no limit on the number of donors, as the message for a bad third value says.
    EXPECT_EQ(table_only.settings.max_donors, 0);
    EXPECT_EQ(donor_rules_lines(table_only), "");
}

}  // namespace
