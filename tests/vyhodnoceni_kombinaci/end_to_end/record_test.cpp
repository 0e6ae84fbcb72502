// The record beside the evaluation's reports and --znacka (docs/vyhodnoceni_kombinaci.md, "Options"
// and "Output files" of vyhodnoceni_kombinaci), on the run of
// donor_rules_fixture.h: what the record says is worked out here from the
// fixture's files, each file's checksum by a second FNV-1a of the test's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/tool_run.h"
#include "support/working_folder.h"

namespace {

using namespace donor_rules_fixture;

const std::string deviation_path_1 = "output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt";
const std::string donor_count_path_1 = "output_data/output_data_1/pocet_povodi_MD.txt";

void write_results(const working_folder& folder) {
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(efficiency_path, efficiency_table);
    folder.write(settings_path, rule_settings);
    folder.write(deviation_path_1, deviation_file);
    folder.write(donor_count_path_1, donor_count_file);
}

// FNV-1a 64 as docs/vyhodnoceni_kombinaci.md states it: XOR the byte in, multiply by the prime.
std::string fnv1a_hex(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string input_line(const std::string& path, const std::string& bytes) {
    return "vstup\t" + path + "\t" + std::to_string(bytes.size()) + "\t" + fnv1a_hex(bytes) + "\n";
}

TEST(EvaluationRecord, ChecksumOfTheTestIsFnv1a) { EXPECT_EQ(fnv1a_hex("a"), "af63dc4c8601ec8c"); }

TEST(EvaluationRecord, SaysWhatProducedTheReportsUnderTheTaggedNames) {
    const working_folder folder;
    write_results(folder);
    const evaluation_run version = run_evaluation_tool(folder.root(), {"--version"});
    const evaluation_run plain = run_evaluation_tool(folder.root(), {});
    const evaluation_run tagged = run_evaluation_tool(folder.root(), {"--znacka", "v1-a_2", "--metoda=md"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(tagged.status, 0) << tagged.err;

    // The same console but the names; the record is written unannounced.
    const std::string written = "\nzapsano: output_data/vyhodnoceni_MD.txt\n"
                                "zapsano: output_data/vyhodnoceni_MD.html\n";
    ASSERT_TRUE(plain.out.ends_with(written)) << plain.out;
    const std::string head = plain.out.substr(0, plain.out.size() - written.size());
    EXPECT_EQ(tagged.out, head +
                              "\nzapsano: output_data/vyhodnoceni_MD_v1-a_2.txt\n"
                              "zapsano: output_data/vyhodnoceni_MD_v1-a_2.html\n");
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD_v1-a_2.txt"), folder.read("output_data/vyhodnoceni_MD.txt"));

    // Rules 0.5 / 0.75 over the efficiencies 0.9 0.3 0.8 nan 0.7 of the
    // parameter table's five: 2 and 4 may not give (2 left out), 2, 4 and 5
    // do not count (3). The settings values as the files give them.
    const std::string shared = "nastaveni_behu\t1 2.0 1 3.0 1 0.9 2.0 1 0\n"
                               "nastaveni_deskriptoru\tneucteno\n"
                               "pravidla_darcu\t0.5 0.75 2\n"
                               "vynechano_darcu\t2\n"
                               "vynechano_cilu\t3\n";
    const std::string plain_inputs = input_line("settings/settings_clus.txt", settings_clus) +
                                     input_line("settings/kombinace_deskriptoru.txt", combinations);
    // In the order read: the rules are read first to know the scored targets.
    const std::string tables = input_line("settings/settings_darci.txt", rule_settings) +
                               input_line("input_data/parametry_modelu.txt", parameters) +
                               input_line("input_data/ucinnost_kalibrace.txt", efficiency_table) +
                               input_line("input_data/nenorm_deskriptory_povodi.txt", descriptors) +
                               input_line(deviation_path_1, deviation_file) +
                               input_line(donor_count_path_1, donor_count_file);
    const std::string tool = "nastroj\t" + version.out.substr(0, version.out.size() - 1) + "\n";
    // Last, the reports written, in the order the console names them.
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD_zaznam.txt"),
              tool + "prikaz\tvyhodnoceni_kombinaci\n" + shared + plain_inputs + tables +
                  "vystup\toutput_data/vyhodnoceni_MD.txt\nvystup\toutput_data/vyhodnoceni_MD.html\n");
    // With --metoda the settings file is not read (docs/vyhodnoceni_kombinaci.md, "Options").
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD_v1-a_2_zaznam.txt"),
              tool + "prikaz\tvyhodnoceni_kombinaci --znacka v1-a_2 --metoda=md\n" +
                  "nastaveni_behu\tneucteno\n" + shared.substr(shared.find("nastaveni_deskriptoru")) +
                  input_line("settings/kombinace_deskriptoru.txt", combinations) + tables +
                  "vystup\toutput_data/vyhodnoceni_MD_v1-a_2.txt\nvystup\toutput_data/vyhodnoceni_MD_v1-a_2.html\n");

    // A second run on the same inputs writes the same record.
    const std::string first = folder.read("output_data/vyhodnoceni_MD_zaznam.txt");
    ASSERT_EQ(run_evaluation_tool(folder.root(), {}).status, 0);
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD_zaznam.txt"), first);
}

TEST(EvaluationRecord, RefusesATagThatIsNoPlainName) {
    struct refused {
        std::string tag;
        std::string quoted;
    };
    const refused cases[] = {
        {"", ""},                                    // empty (as --znacka= gives it)
        {"../x", "../x"},                            // out of output_data/
        {"..", ".."},
        {"a/b", "a/b"},                              // a separator
        {"a\\b", "a\\b"},
        {"a.b", "a.b"},                              // a dot
        {"a b", "a b"},                              // a space
        {"\xc4\x8d", "\xc4\x8d"},                    // a letter beyond ASCII
        {std::string(41, 'x'), std::string(41, 'x')},  // one over 40
        {"a\nb", "a\\nb"},                             // a line end, quoted escaped: one line
        {"a\tb\x01", "a\\tb\\x01"},                    // a tab and another control character
    };
    const working_folder folder;
    write_results(folder);
    for (const refused& c : cases) {
        SCOPED_TRACE(c.tag);
        const evaluation_run run = run_evaluation_tool(folder.root(), {"--znacka=" + c.tag});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "volba --znacka: '" + c.quoted +
                               "' neni platna znacka: jen pismena, cislice, - a _, nejvyse 40 znaku (napoveda: "
                               "vyhodnoceni_kombinaci --help)\n");
    }
    // Nothing was read, so nothing was written.
    EXPECT_EQ(folder.list("output_data"), (std::vector<std::string>{
                                              "output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt",
                                              "output_data_1/pocet_povodi_MD.txt"}));
    // Forty characters are a tag.
    const evaluation_run forty = run_evaluation_tool(folder.root(), {"--znacka", std::string(40, 'x')});
    EXPECT_EQ(forty.status, 0) << forty.err;
    EXPECT_TRUE(folder.exists("output_data/vyhodnoceni_MD_" + std::string(40, 'x') + "_zaznam.txt"));
}

// A tag is refused before the working folder is looked at.
TEST(EvaluationRecord, TagStopsBeforeTheWorkingFolder) {
    const working_folder folder;
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--pracovni-slozka", "chybi", "--znacka", "a/b"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("volba --znacka: 'a/b' neni platna znacka")) << run.err;
}

}  // namespace
