// The record beside every report (docs/vyhodnoceni_kombinaci.md, "Output files" of
// vyhodnoceni_kombinaci): its checksum, its command line and its lines, and
// the names that --znacka and the record take.

#include "report/run_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vocabulary/paths.h"

namespace {

TEST(RunRecord, ChecksumIsFnv1a64OfTheBytes) {
    // The published test vectors of FNV-1a 64.
    EXPECT_EQ(fnv1a_64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a_64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a_64("foobar"), 0x85944171f73967e8ULL);
    EXPECT_EQ(fnv1a_64(std::string("\0", 1)), 0xaf63bd4c8601b7dfULL);
}

TEST(RunRecord, CommandLineQuotesWhatAShellWouldSplit) {
    struct case_row {
        std::vector<std::string> arguments;
        const char* expected;
    };
    const case_row cases[] = {
        {{}, "vyhodnoceni_kombinaci"},
        {{"--metoda", "MD", "--znacka=v-1_a"}, "vyhodnoceni_kombinaci --metoda MD --znacka=v-1_a"},
        {{"--pracovni-slozka", "C:/data/run 2"}, "vyhodnoceni_kombinaci --pracovni-slozka 'C:/data/run 2'"},
        {{"--souradnice", "lat,lon"}, "vyhodnoceni_kombinaci --souradnice lat,lon"},
        {{"it's"}, "vyhodnoceni_kombinaci 'it'\\''s'"},
        {{""}, "vyhodnoceni_kombinaci ''"},
        {{"a\tb"}, "vyhodnoceni_kombinaci 'a\tb'"},
    };
    for (const case_row& row : cases)
        EXPECT_EQ(command_line_text("vyhodnoceni_kombinaci", row.arguments), row.expected) << row.expected;
}

TEST(RunRecord, ListsTheSettingsTheRulesAndEveryFileRead) {
    run_record record;
    record.version = "vyhodnoceni_kombinaci 1.0.0 (git abc1234)";
    record.program = "vyhodnoceni_kombinaci";
    record.arguments = {"--znacka", "v1"};
    record.rules_in_use = true;
    record.not_donors = 2;
    record.not_scored = 1;
    const std::vector<file_read> files = {
        {"settings/settings_clus.txt", 18, 0x1234, "1\n2.0\r\n1 2.0\t1\n0.9\n0.2\n1\n0\n"},
        {"input_data/parametry_modelu.txt", 1, 0xaf63dc4c8601ec8cULL, ""},
        {"settings/settings_darci.txt", 9, 0xff, "0.5 0.6 3\n"},
    };
    EXPECT_EQ(run_record_text(record, files),
              "nastroj\tvyhodnoceni_kombinaci 1.0.0 (git abc1234)\n"
              "prikaz\tvyhodnoceni_kombinaci --znacka v1\n"
              "nastaveni_behu\t1 2.0 1 2.0 1 0.9 0.2 1 0\n"
              "nastaveni_deskriptoru\tneucteno\n"
              "pravidla_darcu\t0.5 0.6 3\n"
              "vynechano_darcu\t2\n"
              "vynechano_cilu\t1\n"
              "vstup\tsettings/settings_clus.txt\t18\t0000000000001234\n"
              "vstup\tinput_data/parametry_modelu.txt\t1\taf63dc4c8601ec8c\n"
              "vstup\tsettings/settings_darci.txt\t9\t00000000000000ff\n");
    record.rules_in_use = false;
    EXPECT_NE(run_record_text(record, {}).find("pravidla_darcu\tzadna\n"), std::string::npos);
}

TEST(RunRecord, NamesWithTheTagAndTheRecord) {
    using namespace folder_paths;
    EXPECT_EQ(with_report_tag("vyhodnoceni_MD", ""), "vyhodnoceni_MD");
    EXPECT_EQ(evaluation_comparison(with_report_tag("MD", "x-1")), "output_data/vyhodnoceni_MD_x-1_srovnani.txt");
    EXPECT_EQ(with_report_tag(transfer_folder("CE", 3), "b"), "output_data/prenos_CE_kombinace_3_b");
    EXPECT_EQ(record_file("output_data/vyhodnoceni_MD_x.txt"), "output_data/vyhodnoceni_MD_x_zaznam.txt");
    EXPECT_EQ(record_file("output_data/hledani_MD.v/postupne.txt"), "output_data/hledani_MD.v/postupne_zaznam.txt");
    EXPECT_EQ(record_file("bez_pripony"), "bez_pripony_zaznam.txt");
}

}  // namespace
