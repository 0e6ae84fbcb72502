// hledani_deskriptoru under the donor rules, on the folder of
// donor_rules_fixture.h (five catchments, one descriptor), every figure from
// the leave-one-out worked out by hand there and docs/working_folder.md,
// "Calibration quality and the number of donors", docs/verdict.md, "Baselines
// and the bootstrap", and docs/hledani_deskriptoru.md.
//
// Scored targets: 1 and 3 (min_ucinnost_cile 0.75). The one combination (1)
// deviates by p1 120 and 25, p2 375 and 50: medians 72.5 and 212.5, score
// 142.5, P90 110.5 and 342.5.
//
// --prevzorkovani 5: the draws among 2 targets (SplitMix64, seed 20261215)
// are 1 0 | 1 1 | 1 0 | 1 1 | 0 1, so the resamples hold both targets, 3
// twice, both, 3 twice, both. Both score as the combination, 142.5; 3 twice
// scores 25 and 50: 37.5. Of 37.5 37.5 142.5 142.5 142.5, P5 (rank 0.2) is
// 37.5 and P95 (rank 3.8) 142.5.
//
// The regional median over the eligible catchments 1, 3 and 5 (p1 15 24 60,
// p2 -3 6 15): target 1 gets the median of 3 and 5, 42 and 10.5: p1
// |42 / 15 x 100 - 100| = 180, p2 |10.5 / -3 x 100 - 100| = 450; target 3
// that of 1 and 5, 37.5 and 6: 56.25 and 0. Medians 118.125 and 225, score
// 171.5625; 3 twice scores (56.25 + 0) / 2 = 28.125: interval 28.125 to
// 171.5625. The combination scores lower in the resamples of both targets
// (142.5 against 171.5625), not in 3 twice: 0.6, not shown.
//
// In percent of the spread (P95 - P5 over 1, 3, 5; ranks 0.1 and 1.9): p1
// 56.4 - 15.9 = 40.5, p2 14.1 - -2.1 = 16.2. The combination: p1 120 x 15 /
// 40.5 = 44.4444 and 25 x 24 / 40.5 = 14.8148, p2 375 x 3 / 16.2 = 69.4444
// and 50 x 6 / 16.2 = 18.5185: medians 29.6296 and 43.9815, score 36.8056;
// 3 twice (14.8148 + 18.5185) / 2 = 16.6667. The median: 66.6667 and
// 33.3333, 83.3333 and 0: score 45.8333, 3 twice 16.6667, a tie: 0.6 again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "end_to_end/donor_rules_fixture.h"
#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

using namespace donor_rules_fixture;

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

void write_folder(const working_folder& folder) {
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency_table);
}

// The search counts the targets it scores: 1 and 3, at or above min_ucinnost_cile.
const std::string heading =
    "hledani deskriptoru, metoda MD: vsechny kombinace 1 z 1 deskriptoru (1), 1 kombinaci, 2 cilovych povodi\n";

const std::string sign_warning =
    "varovani: soubor parametry_modelu.txt: parametr p2 meni znamenko (od -3 do 15): procentni odchylky od "
    "kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 kalibrovanych hodnot dava volba "
    "--odchylka rozpeti\n";

TEST(SearchRules, ScoresTheScoredTargetsWithDonorsAmongTheAllowed) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--vsechny", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              console_of_tables + rule_lines + heading +
                  "\n"
                  "nejlepsich 1 z 1 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
                  "poradi  kombinace  deskriptory  povodi  bez daru     skore  podil s darci\n"
                  "     1          1  1                 2         0  142.5000         1.0000\n"
                  "\n"
                  "zapsano: output_data/hledani_MD/vsechny_1.txt\n"
                  "zapsano: output_data/hledani_MD/vsechny_1.html\n"
                  "zapsano: output_data/hledani_MD/nejlepsi_kombinace_1.txt\n");
    EXPECT_TRUE(run.err.ends_with(sign_warning)) << run.err;
    EXPECT_EQ(folder.read("output_data/hledani_MD/vsechny_1.txt"),
              "poradi\tkombinace\tdeskriptor_1\tpovodi\tbez_daru\tskore\tpodil_s_darci\tmedian_p1\tprumer_p1\tp90_p1\t"
              "nan_inf_p1\tmedian_p2\tprumer_p2\tp90_p2\tnan_inf_p2\n"
              "1\t1\t1\t2\t0\t142.5000\t1.0000\t72.5000\t72.5000\t110.5000\t0\t212.5000\t212.5000\t342.5000\t0\n");
    // The rules are in use: the page warns of p2 as the evaluation's does.
    EXPECT_NE(folder.read("output_data/hledani_MD/vsechny_1.html").find("Pozor: parametr p2 meni znamenko"),
              std::string::npos);
}

TEST(SearchRules, BaselinesAndBootstrapOverTheScoredTargets) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--vsechny", "1", "--prevzorkovani", "5"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              console_of_tables + rule_lines + heading +
                  "\n"
                  "nejlepsich 1 z 1 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
                  "poradi  kombinace  deskriptory  povodi  bez daru     skore  podil s darci  skore p05  skore p95  "
                  "podil lepsi 1\n"
                  "     1          1  1                 2         0  142.5000         1.0000    37.5000   142.5000  "
                  "          nan\n"
                  "\n"
                  "srovnani se zakladnimi schematy na cilech kombinace c. 1 (interval skore: 5. az 95. percentil z 5 "
                  "prevzorkovani cilu):\n"
                  "schema             povodi  bez daru     skore  podil s darci  skore p05  skore p95\n"
                  "c. 1                    2         0  142.5000         1.0000    37.5000   142.5000\n"
                  "regionalni median       2         0  171.5625         1.0000    28.1250   171.5625\n"
                  "\n"
                  "tataz schemata se skore v % rozpeti:\n"
                  "schema               skore  skore p05  skore p95\n"
                  "c. 1               36.8056    16.6667    36.8056\n"
                  "regionalni median  45.8333    16.6667    45.8333\n"
                  "\n"
                  "verdikt pri 95 % (podil prevzorkovani, v nichz ma c. 1 nizsi skore; lepsi od 0.95, horsi kdyz je zakladni schema nizsi od 0.95, "
                  "jinak neprokazano):\n"
                  "proti regionalni median: procenta 0.6000 neprokazano, rozpeti 0.6000 neprokazano\n"
                  "doporuceni: prenos_parametru --sada 1\n"
                  "\n"
                  "zapsano: output_data/hledani_MD/vsechny_1.txt\n"
                  "zapsano: output_data/hledani_MD/srovnani_1.txt\n"
                  "zapsano: output_data/hledani_MD/vsechny_1.html\n"
                  "zapsano: output_data/hledani_MD/nejlepsi_kombinace_1.txt\n");
    EXPECT_EQ(folder.read("output_data/hledani_MD/vsechny_1.txt"),
              "poradi\tkombinace\tdeskriptor_1\tpovodi\tbez_daru\tskore\tpodil_s_darci\tskore_p05\tskore_p95\t"
              "podil_lepsi_1\tpodil_lepsi_regionalni_median\tmedian_p1\tprumer_p1\tp90_p1\tnan_inf_p1\tmedian_p2\t"
              "prumer_p2\tp90_p2\tnan_inf_p2\n"
              "1\t1\t1\t2\t0\t142.5000\t1.0000\t37.5000\t142.5000\tnan\t0.6000\t72.5000\t72.5000\t110.5000\t0\t212.5000\t"
              "212.5000\t342.5000\t0\n");
    EXPECT_EQ(folder.read("output_data/hledani_MD/srovnani_1.txt"),
              "schema\tpovodi\tbez_daru\tskore\tpodil_s_darci\tskore_p05\tskore_p95\tmedian_p1\tmedian_p2\t"
              "podil_lepsi_1\tverdikt\tskore_rozpeti\tskore_p05_rozpeti\tskore_p95_rozpeti\tpodil_lepsi_1_rozpeti\t"
              "verdikt_rozpeti\n"
              "1\t2\t0\t142.5000\t1.0000\t37.5000\t142.5000\t72.5000\t212.5000\tnan\t-\t36.8056\t16.6667\t"
              "36.8056\tnan\t-\n"
              "regionalni_median\t2\t0\t171.5625\t1.0000\t28.1250\t171.5625\t118.1250\t225.0000\t0.6000\t"
              "neprokazano\t45.8333\t16.6667\t45.8333\t0.6000\tneprokazano\n");
}

// Every target, the unscored too, with its efficiency: the transfers of the
// fixture's comment, 4's cut by max_darcu to the nearest two; 4's efficiency
// is nan, and 2, 4 and 5 lie below min_ucinnost_cile.
TEST(SearchRules, DetailListsEveryTargetWithItsEfficiency) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--detail", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, console_of_tables + rule_lines +
                           "hledani deskriptoru, metoda MD: detail kombinace 1, 5 cilovych povodi\n"
                           "povodi ve skore 2, bez daru 0, skore 142.5000, podil s darci 1.0000\n"
                           "zapsano: output_data/hledani_MD/detail_1.txt\n");
    EXPECT_EQ(folder.read("output_data/hledani_MD/detail_1.txt"),
              "ID\tucinnost\tpocet_daru\tzdroj\tve_skore\tprenos_p1\tprenos_p2\tkalibrace_p1\tkalibrace_p2\t"
              "odchylka_p1\todchylka_p2\n"
              "1\t0.9\t2\tdarci\t1\t33\t8.25\t15\t-3\t120\t375\n"
              "2\t0.3\t2\tdarci\t0\t19.5\t1.5\t20\t2\t2.5\t25\n"
              "3\t0.8\t2\tdarci\t1\t30\t3\t24\t6\t25\t50\n"
              "4\tnan\t2\tdarci\t0\t46.5\t11.625\t40\t8\t16.25\t45.3125\n"
              "5\t0.7\t2\tdarci\t0\t20.4\t2.4\t60\t15\t66\t84\n");
}

// A part carries the rules' files in its fingerprint and the deviation in its
// identity: a merge under other rules, or with the other deviation, refuses it.
TEST(SearchRules, PartOfAnotherRuleSetOrDeviationIsRefused) {
    const working_folder folder;
    write_folder(folder);
    const std::string part = "output_data/hledani_MD/vsechny_1_cast_1_z_1.txt";
    const std::string refused = "soubor " + part + " patri k jinemu hledani (";
    ASSERT_EQ(search(folder, {"--vsechny", "1", "--cast", "1/1"}).status, 0);
    EXPECT_EQ(search(folder, {"--vsechny", "1", "--sloucit", "1"}).status, 0);

    folder.write(settings_path, "0.5\n0.75\n1\n");
    program_run merged = search(folder, {"--vsechny", "1", "--sloucit", "1"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_TRUE(merged.err.starts_with(refused + "otisk vstupu: ")) << merged.err;
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency_table + "11\t0.5\n");
    merged = search(folder, {"--vsechny", "1", "--sloucit", "1"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_TRUE(merged.err.starts_with(refused + "otisk vstupu: ")) << merged.err;

    folder.write(efficiency_path, efficiency_table);
    ASSERT_EQ(search(folder, {"--vsechny", "1", "--cast", "1/1", "--odchylka", "rozpeti"}).status, 0);
    merged = search(folder, {"--vsechny", "1", "--sloucit", "1"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_TRUE(merged.err.starts_with(refused + "odchylka: rozpeti)")) << merged.err;
    EXPECT_EQ(search(folder, {"--vsechny", "1", "--sloucit", "1", "--odchylka", "rozpeti"}).status, 0);
}

// --znacka (docs/hledani_deskriptoru.md, "Options" of the search): the same search into
// hledani_MD_<tag>/, its record named after the ranking, the untagged folder
// not touched; a tag with a separator stops before anything is read.
TEST(SearchRules, TagNamesTheFolderAndTheRecordSaysWhatRan) {
    const working_folder folder;
    write_folder(folder);
    const program_run plain = search(folder, {"--vsechny", "1"});
    const program_run tagged = search(folder, {"--vsechny", "1", "--znacka", "s1"});
    ASSERT_EQ(tagged.status, 0) << tagged.err;
    std::string expected = plain.out;
    for (std::size_t at = 0; (at = expected.find("hledani_MD/", at)) != std::string::npos; at += 14)
        expected.replace(at, 11, "hledani_MD_s1/");
    EXPECT_EQ(tagged.out, expected);
    for (const char* name : {"vsechny_1.txt", "vsechny_1.html", "nejlepsi_kombinace_1.txt"})
        EXPECT_EQ(folder.read(std::string("output_data/hledani_MD_s1/") + name),
                  folder.read(std::string("output_data/hledani_MD/") + name))
            << name;
    const std::string record = folder.read("output_data/hledani_MD_s1/vsechny_1_zaznam.txt");
    EXPECT_NE(record.find("\nprikaz\thledani_deskriptoru --vsechny 1 --znacka s1\nnastaveni_behu\t"
                          "1 2.0 1 3.0 1 0.9 2.0 1 0\nnastaveni_deskriptoru\t1 1\npravidla_darcu\t0.5 0.75 2\n"
                          "vynechano_darcu\t2\nvynechano_cilu\t3\n"),
              std::string::npos)
        << record;

    const program_run refused = search(folder, {"--vsechny", "1", "--znacka", "a/.."});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "volba --znacka: 'a/..' neni platna znacka: jen pismena, cislice, - a _, nejvyse 40 znaku "
                           "(napoveda: hledani_deskriptoru --help)\n");
}

}  // namespace
