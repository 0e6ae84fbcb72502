// The search over schemes (--schemata) and with one scheme of its own
// (--nejblizsich, --slouceni), worked out by hand from docs/hledani_deskriptoru.md,
// "Searching the schemes", on six catchments, one parameter, raw descriptors
// x and y (normalisation 1) and the Euclidean metric:
//
//   ID   1    2    3    4    5    6
//   x    10   9    5    2    20   4
//   y    9    15   5    1    2    19
//   p    50   40   10   20   60   50
//
// --schemata 1,2,3,prumer,median weighs each set under six schemes: k1, k2 and
// k3 nearest, each by the weighted mean and the weighted median (weights
// 1/d). Of equally near catchments the earlier in the table is the nearer.
// The deviations |t / p * 100 - 100| of targets 1 to 6:
//
//   set x:  k1, either rule (the nearest alone)  20 25 400 150 16.6667 80     score 52.5
//           k2 mean  30 5 325 70 24.6032 73.3333                              score 50
//           (2 at 9 takes 1 and 3 at 1 and 4: (50 + 10/4) / 1.25 = 42, 5)
//           k2 median, k3 mean, k3 median: 52.5, 53.4314, 56.6667
//   set y:  k1 (either rule) 80 25 500 200 66.6667 20                         score 73.3333
//           k3 median 20 25 400 200 66.6667 20                                score 45.8334
//           (1 at 9 takes 3, 2, 5 at 4, 6, 7, weights 1/4, 1/6, 1/7: sorted
//           10 40 60, L 0.25 < U 0.31, then L 0.42 >= U 0.14: 40, 20; 3 at 5
//           takes 5 at 3, then 1 and 4 both at 4: 60 50 20 at weights 1/3,
//           1/4, 1/4, the median 50, 400)
//           k2 mean, k2 median, k3 mean: 63.4167, 73.3333, 51.0935
//
// So set y (number 2) ranks first under k3 median (45.8334), set x second
// under k2 mean (50).
//
// --krizove 2: the folds of 6 targets in 2 (docs/hledani_deskriptoru.md,
// "Cross-validation of the search") hold 2, 4, 5 and 1, 3, 6. Fold 1 chooses
// on 1, 3, 6 set y under k3 median (20 400 20: 20, lowest of every set and
// scheme) and scores 2, 4, 5 by it: 25 200 66.6667, 66.6667. Fold 2 chooses on
// 2, 4, 5 set x under k2 mean (5 70 24.6032: 24.6032) and scores 1, 3, 6: 30 325
// 73.3333, 73.3333. Pooled, 30 25 325 200 66.6667 73.3333: 70, the optimism
// of the selection 24.1666.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hledani_deskriptoru/text_lines.h"
#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

void write_folder(const working_folder& folder) {
    folder.write_inputs("1 2.0 1 1.5 1 0.9 0.1 1 0\n", "1\t50\n2\t40\n3\t10\n4\t20\n5\t60\n6\t50\n",
                        "1\t10\t9\n2\t9\t15\n3\t5\t5\n4\t2\t1\n5\t20\t2\n6\t4\t19\n", "1 1\n", "1\n");
}

const std::vector<std::string> grid = {"--vsechny", "1", "--schemata", "1,2,3,prumer,median"};

TEST(SearchSchemes, EachSetRanksByItsBestSchemeAndNamesIt) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, grid);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> ranking = lines_of(folder.read("output_data/hledani_MD/vsechny_1.txt"));
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0], "poradi\tkombinace\tdeskriptor_1\tschema\tpovodi\tbez_daru\tskore\tpodil_s_darci\tmedian_p1\t"
                          "prumer_p1\tp90_p1\tnan_inf_p1");
    EXPECT_TRUE(ranking[1].starts_with("1\t2\t2\tk3 median\t6\t0\t45.8334\t1.0000\t45.8334\t")) << ranking[1];
    EXPECT_TRUE(ranking[2].starts_with("2\t1\t1\tk2 prumer\t6\t0\t50.0000\t1.0000\t50.0000\t")) << ranking[2];
    EXPECT_NE(run.out.find("schemata prenosu: 6 u kazde sady (darci: 1, 2, 3 nejblizsich; slouceni: prumer, median), "
                           "skore sady je skore jejiho nejlepsiho schematu\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("     1          2  2            k3 median       6         0  45.8334         1.0000\n"),
              std::string::npos)
        << run.out;
}

TEST(SearchSchemes, TheFoldsChooseOverSetsAndSchemes) {
    const working_folder folder;
    write_folder(folder);
    std::vector<std::string> arguments = grid;
    arguments.insert(arguments.end(), {"--krizove", "2"});
    const program_run run = search(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.read("output_data/hledani_MD/krizova_validace_1.txt"),
              "skupina\tpovodi\tbez_daru\tkombinace\tdeskriptor_1\tschema\tpovodi_trenovaci\tskore_trenovaci\t"
              "skore_testovaci\n"
              "1\t3\t0\t2\t2\tk3 median\t3\t20.0000\t66.6667\n"
              "2\t3\t0\t1\t1\tk2 prumer\t3\t24.6032\t73.3333\n"
              "vse\t6\t0\t2\t2\tk3 median\t6\t45.8334\t70.0000\n");
    EXPECT_NE(run.out.find("skupina 1, cilu 3: c. 2 (2 / k3 median)  skore trenovaci 20.0000  skore testovaci 66.6667\n"
                           "skupina 2, cilu 3: c. 1 (1 / k2 prumer)  skore trenovaci 24.6032  skore testovaci 73.3333\n"
                           "krizove overene skore 70.0000, cilu 6; nejlepsi kombinace c. 2 (2 / k3 median) na nich "
                           "45.8334; optimismus vyberu 24.1666\n"),
              std::string::npos)
        << run.out;
}

// One scheme of its own: every set is transferred by it, and the figures of a
// set are those the grid gives it under that scheme; --detail names its file
// after the scheme.
TEST(SearchSchemes, OneSchemeOfItsOwn) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = search(folder, {"--vsechny", "1", "--nejblizsich", "3", "--slouceni", "median"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("schema prenosu: k3 median\n"), std::string::npos) << run.out;
    const std::vector<std::string> ranking = lines_of(folder.read("output_data/hledani_MD/vsechny_1.txt"));
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_TRUE(ranking[1].starts_with("1\t2\t2\tk3 median\t6\t0\t45.8334\t")) << ranking[1];
    EXPECT_TRUE(ranking[2].starts_with("2\t1\t1\tk3 median\t6\t0\t56.6667\t")) << ranking[2];

    const program_run detail = search(folder, {"--detail", "2", "--nejblizsich", "3", "--slouceni", "median"});
    ASSERT_EQ(detail.status, 0) << detail.err;
    EXPECT_NE(detail.out.find("detail kombinace 2 / k3 median, 6 cilovych povodi\n"), std::string::npos) << detail.out;
    const std::vector<std::string> rows = lines_of(folder.read("output_data/hledani_MD/detail_2_k3_median.txt"));
    ASSERT_EQ(rows.size(), 7u);
    // Target 1 takes 40 (above), every target its three nearest.
    EXPECT_EQ(rows[1], "1\t3\tdarci\t1\t40\t50\t20");
}

TEST(SearchSchemes, RefusedCombinationsOfOptions) {
    const working_folder folder;
    write_folder(folder);
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--vsechny", "1", "--schemata", "3,stredni"},
         "volba --schemata: 'stredni' neni kandidati, cele cislo k od 1 ani prumer, median, logprumer nebo medoid "
         "(napoveda: hledani_deskriptoru --help)\n"},
        {{"--vsechny", "1", "--schemata", "0"},
         "volba --schemata: '0' neni kandidati, cele cislo k od 1 ani prumer, median, logprumer nebo medoid "
         "(napoveda: hledani_deskriptoru --help)\n"},
        {{"--detail", "1", "--schemata"}, "volba --schemata patri k --vsechny N nebo --postupne\n"},
        {{"--vsechny", "1", "--schemata", "--cast", "1/2"}, "volbu --schemata nelze spojit s --cast ani --sloucit\n"},
        {{"--vsechny", "1", "--sloucit", "2", "--nejblizsich", "4"},
         "volbu --nejblizsich nelze spojit s --cast ani --sloucit\n"},
        {{"--vsechny", "1", "--schemata", "--slouceni", "median"},
         "volbu --schemata nelze spojit s --slouceni (hledani schemat zkousi kazde z mrizky)\n"},
        {{"--vsechny", "1", "--nejblizsich", "0"},
         "volba --nejblizsich: '0' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n"},
    };
    for (const auto& c : cases) {
        const program_run run = search(folder, c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
