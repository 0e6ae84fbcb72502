// Location as a candidate member of the search (--poloha) and in --detail,
// worked out by hand from docs/verdict.md, "Location inside the scheme".
//
// Three catchments on the equator, one parameter; raw descriptors x, lat and
// lon (normalisation 1); the Euclidean metric, candidates only at the nearest
// distance (x_multiple 1), MD with limit 2, so the nearest is the one donor:
//
//   ID     1     2     3
//   x      0     1     3
//   lon    0     10    1
//   p      10    20    40
//
// The scale: the mean pairwise |difference| of x is 2, of lat 0, of lon 20/3,
// their mean 26/9; the chords of 10, 1 and 9 degrees, 2 sin(d/2), have the
// mean 0.116227: scale 24.8555. The distance is sqrt(dx^2 + (w scale
// chord)^2); with w = 0.5: 1-2 2.386, 1-3 3.008, 2-3 2.793, so the nearest
// are 2, 1 and 2, parameters 20, 10, 20, deviations 100, 50, 50: score 50.
// With w = 1: 1-2 4.446, 1-3 3.031, 2-3 4.383, the nearest 3, 3 and 1,
// parameters 40, 40, 10, deviations 300, 100, 75: score 100; so with w = 2,
// 4, 8 and 16, where location weighs more still.
//
// Alone (n = 1) location takes the nearest on the sphere: spatial proximity
// with one donor, 100. Of the descriptors alone, x gives the nearest 2, 1, 2
// (score 50), lat (0 everywhere) every other catchment at distance 0, their
// mean: 30, 25, 15, deviations 200, 25, 62.5 (score 62.5), lon the nearest 3,
// 3, 1 (score 100).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

void write_folder(const working_folder& folder, const std::string& settings = "1 2.0 1 1.0 1 0.9 2.0 1 0\n") {
    folder.write_inputs(settings, "1\t10\n2\t20\n3\t40\n", "1\t0\t0\t0\n2\t1\t0\t10\n3\t3\t0\t1\n", "1 1\n", "1\n");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(SearchLocation, TheWeightDecidesWhichCatchmentIsNearest) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--vsechny", "2", "--deskriptory", "1", "--poloha", "--souradnice", "2,3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("hledani deskriptoru, metoda MD: vsechny kombinace 2 z 1 deskriptoru (1) a polohy "
                           "(polohax0.5 polohax1 polohax2 polohax4 polohax8 polohax16), 6 kombinaci, 3 cilovych povodi\n"),
              std::string::npos)
        << run.out;
    const std::vector<std::string> ranking = lines_of(folder.read("output_data/hledani_MD/vsechny_2.txt"));
    ASSERT_EQ(ranking.size(), 7u);
    EXPECT_TRUE(ranking[0].starts_with("poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tpovodi\t")) << ranking[0];
    const char* expected[] = {"1\t1\t1\tpolohax0.5\t3\t0\t50.0000\t1.0000\t", "2\t2\t1\tpolohax1\t3\t0\t100.0000\t1.0000\t",
                              "3\t3\t1\tpolohax2\t3\t0\t100.0000\t1.0000\t", "4\t4\t1\tpolohax4\t3\t0\t100.0000\t1.0000\t",
                              "5\t5\t1\tpolohax8\t3\t0\t100.0000\t1.0000\t", "6\t6\t1\tpolohax16\t3\t0\t100.0000\t1.0000\t"};
    for (int rank = 0; rank < 6; ++rank) EXPECT_TRUE(ranking[rank + 1].starts_with(expected[rank])) << ranking[rank + 1];
    // vyber_donoru lists descriptors only: no set with location goes into its list.
    EXPECT_FALSE(folder.exists("output_data/hledani_MD/nejlepsi_kombinace_2.txt"));
}

TEST(SearchLocation, AloneItIsSpatialProximityAndTheBestWithItIsCompared) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--vsechny", "1", "--poloha", "--souradnice", "2,3"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> ranking = lines_of(folder.read("output_data/hledani_MD/vsechny_1.txt"));
    ASSERT_EQ(ranking.size(), 5u);
    const char* expected[] = {"1\t1\t1\t3\t0\t50.0000\t", "2\t2\t2\t3\t0\t62.5000\t", "3\t3\t3\t3\t0\t100.0000\t",
                              "4\t4\tpolohax1\t3\t0\t100.0000\t"};
    for (int rank = 0; rank < 4; ++rank) EXPECT_TRUE(ranking[rank + 1].starts_with(expected[rank])) << ranking[rank + 1];
    EXPECT_EQ(folder.read("output_data/hledani_MD/nejlepsi_kombinace_1.txt"), "1\n2\n3\n");
    const std::string comparison = folder.read("output_data/hledani_MD/srovnani_1.txt");
    EXPECT_NE(comparison.find("\nprostorova_blizkost\t3\t0\t100.0000\t1.0000\t"), std::string::npos) << comparison;
    EXPECT_NE(comparison.find("\nnejlepsi_s_polohou\t3\t0\t100.0000\t1.0000\t"), std::string::npos) << comparison;
    EXPECT_NE(run.out.find("\nnejlepsi s polohou: c. 4 (polohax1), skore 100.0000\n"), std::string::npos) << run.out;
    // Weighed against the baseline to beat: spatial proximity at its
    // cross-validated k and rule.
    EXPECT_NE(run.out.find("\nnejlepsi s polohou proti prostorova blizkost krizova: "), std::string::npos) << run.out;
}

TEST(SearchLocation, ForwardSelectionAddsItFromTheSecondStep) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--postupne", "--deskriptory", "1", "--poloha", "--souradnice", "2,3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("krok 1, n=1: 1  skore 50.0000  podil s darci 1.0000\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("konec: zadne pridani skore nesnizi (nejlepsi pridani: 1 polohax0.5  skore 50.0000  "
                           "podil s darci 1.0000)\n"),
              std::string::npos)
        << run.out;
}

TEST(SearchLocation, DetailOfASetWithIt) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--detail", "polohax1,1", "--souradnice", "2,3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with("hledani deskriptoru, metoda MD: detail kombinace 1 polohax1, 3 cilovych povodi\n"
                                  "povodi ve skore 3, bez daru 0, skore 100.0000, podil s darci 1.0000\n"
                                  "zapsano: output_data/hledani_MD/detail_1_polohax1.txt\n"))
        << run.out;
    EXPECT_EQ(folder.read("output_data/hledani_MD/detail_1_polohax1.txt"),
              "ID\tpocet_daru\tzdroj\tve_skore\tprenos_p1\tkalibrace_p1\todchylka_p1\n"
              "1\t1\tdarci\t1\t40\t10\t300\n2\t1\tdarci\t1\t40\t20\t100\n3\t1\tdarci\t1\t10\t40\t75\n");
}

// With the schemes, location is weighed at 32 and 64 too, where it weighs
// more still than at 1: the nearest as there (3, 3 and 1); a set with such a
// member is taken wherever a member is.
TEST(SearchLocation, WeightsUpTo64WithTheSchemes) {
    const working_folder folder;
    write_folder(folder);
    const program_run run =
        search(folder, {"--vsechny", "2", "--deskriptory", "1", "--poloha", "--souradnice", "2,3", "--schemata", "1,prumer"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("vsechny kombinace 2 z 1 deskriptoru (1) a polohy (polohax0.5 polohax1 polohax2 polohax4 "
                           "polohax8 polohax16 polohax32 polohax64), 8 kombinaci, 3 cilovych povodi\n"),
              std::string::npos)
        << run.out;
    const std::vector<std::string> ranking = lines_of(folder.read("output_data/hledani_MD/vsechny_2.txt"));
    ASSERT_EQ(ranking.size(), 9u);
    EXPECT_TRUE(ranking[1].starts_with("1\t1\t1\tpolohax0.5\tk1 prumer\t3\t0\t50.0000\t")) << ranking[1];
    EXPECT_TRUE(ranking[8].starts_with("8\t8\t1\tpolohax64\tk1 prumer\t3\t0\t100.0000\t")) << ranking[8];

    const program_run detail = search(folder, {"--detail", "1,polohax64", "--souradnice", "2,3"});
    ASSERT_EQ(detail.status, 0) << detail.err;
    EXPECT_EQ(folder.read("output_data/hledani_MD/detail_1_polohax64.txt"),
              "ID\tpocet_daru\tzdroj\tve_skore\tprenos_p1\tkalibrace_p1\todchylka_p1\n"
              "1\t1\tdarci\t1\t40\t10\t300\n2\t1\tdarci\t1\t40\t20\t100\n3\t1\tdarci\t1\t10\t40\t75\n");
}

TEST(SearchLocation, Stops) {
    const struct {
        const char* name;
        std::string settings;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"NotEuclidean", "1 1.0 1 1.0 1 0.9 2.0 1 0\n", {"--vsechny", "2", "--poloha", "--souradnice", "2,3"},
         "clen poloha jde jen s euklidovskou metrikou, typem metriky 1 s p = 2 v souboru settings/settings_clus.txt "
         "(je typ 1, p 1)\n"},
        {"DetailWithoutCoordinates", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--detail", "1,polohax2"},
         "volba --detail: clen polohax2 potrebuje volbu --souradnice SIRKA,DELKA\n"},
        {"WeightOffTheGrid", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--detail", "1,polohax3", "--souradnice", "2,3"},
         "volba --detail: 'polohax3' neni clen poloha (polohax0.5, polohax1, polohax2, polohax4, polohax8, polohax16, polohax32 nebo polohax64)\n"},
        {"Twice", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--detail", "polohax1,1,polohax2", "--souradnice", "2,3"},
         "volba --detail: poloha je v kombinaci dvakrat\n"},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder, c.settings);
        const program_run run = search(folder, c.arguments);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.ends_with(c.message)) << c.name << ": " << run.err;
        EXPECT_FALSE(folder.exists("output_data/hledani_MD/vsechny_2.txt")) << c.name;
    }
}

}  // namespace
