// The warnings about the data on the error stream (docs/working_folder.md, "Warnings about
// the data"): never a stop, never a byte of the console or of a file.
//
// Six catchments, two parameters, three raw descriptors:
//   line  ID   p1     p2      d1   d2      d3
//   1     1    15     -3      0    5       2
//   2     2    20     -999    1    5       2
//   3     3    24     6       0    5       2      (as 1: 1=3)
//   4     4    40     8       4.5  -9999   2
//   5     5    60     15      nan  5       2      (a NaN is never equal)
//   6     6    -99    1       4.5  -9999   2      (as 4: 4=6)
// d3 is 2 everywhere; -999, -99 and twice -9999 read as missing-data codes,
// and so does the efficiency -9999 of 2 (the table alone, which applies no
// rule, is read and checked all the same).

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

const std::string parameters = "1\t15\t-3\n2\t20\t-999\n3\t24\t6\n4\t40\t8\n5\t60\t15\n6\t-99\t1\n";
const std::string descriptors =
    "1\t0\t5\t2\n2\t1\t5\t2\n3\t0\t5\t2\n4\t4.5\t-9999\t2\n5\tnan\t5\t2\n6\t4.5\t-9999\t2\n";

const std::string warnings =
    "varovani: soubor nenorm_deskriptory_povodi.txt: 4 povodi ma stejne deskriptory jako jine povodi (navzajem "
    "darci ve vzdalenosti 0 s vahou 1e12): 1=3, 4=6\n"
    "varovani: soubor parametry_modelu.txt: 2 hodnot vypada jako kod chybejicich dat (-9999, -999, -99): radek 2 "
    "povodi 2 sloupec 2 (-999), radek 6 povodi 6 sloupec 1 (-99)\n"
    "varovani: soubor nenorm_deskriptory_povodi.txt: 2 hodnot vypada jako kod chybejicich dat (-9999, -999, -99): "
    "radek 4 povodi 4 sloupec 2 (-9999), radek 6 povodi 6 sloupec 2 (-9999)\n"
    "varovani: soubor ucinnost_kalibrace.txt: 1 hodnot vypada jako kod chybejicich dat (-9999, -999, -99): radek 3 "
    "povodi 2 sloupec 1 (-9999)\n"
    "varovani: soubor nenorm_deskriptory_povodi.txt: deskriptor 3 ma ve vsech povodich hodnotu 2\n";

TEST(DataWarnings, OnTheErrorStreamOnlyAndTheRunGoesOn) {
    const working_folder folder;
    folder.write_inputs("1 2.0 1 2.0 1 0.9 0.5 1 0\n", parameters, descriptors, "2 1\n", "1 2\n");
    folder.write("input_data/ucinnost_kalibrace.txt", "1 0.9\n\n2 -9999\n3 0.8\n4 0.7\n5 0.6\n6 0.5\n");
    const program_run run = run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, warnings);
    EXPECT_EQ(run.out.find("varovani"), std::string::npos);
    EXPECT_TRUE(folder.exists("output_data/output_data_1/pocet_povodi_MD.txt"));

    // With a header, the constant column is named.
    folder.write("input_data/nenorm_deskriptory_povodi.txt", "ID plocha vyska sklon\n" + descriptors);
    const program_run named = run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"});
    EXPECT_EQ(named.status, 0);
    EXPECT_NE(named.err.find("deskriptor 3 (sklon) ma ve vsech povodich hodnotu 2\n"), std::string::npos);
    // Lines count the header too: the descriptors' codes are on lines 5 and 7,
    // in the column the header names.
    EXPECT_NE(named.err.find("radek 5 povodi 4 sloupec 2 vyska (-9999), radek 7 povodi 6 sloupec 2 vyska (-9999)\n"),
              std::string::npos);
}

// The other tools warn the same, once, each about the tables it reads (here
// without the efficiency table): the transfer also about its ungauged table,
// the evaluation about the gauged tables where it finds them.
TEST(DataWarnings, EveryToolThatReadsTheTables) {
    const working_folder folder;
    folder.write_inputs("1 2.0 1 2.0 1 0.9 0.5 1 0\n", parameters, descriptors, "2 1\n", "1 2\n");
    folder.write("input_data/nenorm_deskriptory_nepozorovanych_povodi.txt", "7\t1\t-99\t3\n");
    const std::size_t efficiency_line = warnings.find("varovani: soubor ucinnost_kalibrace.txt");
    const std::size_t constant = warnings.find("varovani: soubor nenorm_deskriptory_povodi.txt: deskriptor 3");
    const std::string gauged_warnings = warnings.substr(0, efficiency_line) + warnings.substr(constant);
    ASSERT_EQ(run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"}).status, 0);

    const program_run evaluation = run_program(VYHODNOCENI_KOMBINACI_EXE, folder.root(), {});
    EXPECT_EQ(evaluation.status, 0);
    // Then the evaluation's own warning about p2, which changes sign.
    EXPECT_EQ(evaluation.err.substr(0, gauged_warnings.size()), gauged_warnings);
    EXPECT_NE(evaluation.err.find("parametr p2 meni znamenko", gauged_warnings.size()), std::string::npos);

    const program_run transfer = run_program(PRENOS_PARAMETRU_EXE, folder.root(), {"--kombinace", "1"});
    EXPECT_EQ(transfer.status, 0);
    EXPECT_EQ(transfer.err, warnings.substr(0, efficiency_line) +
                                "varovani: soubor nenorm_deskriptory_nepozorovanych_povodi.txt: 1 hodnot vypada jako "
                                "kod chybejicich dat (-9999, -999, -99): radek 1 povodi 7 sloupec 2 (-99)\n" +
                                warnings.substr(constant));

    const program_run search = run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), {"--vsechny", "1"});
    EXPECT_EQ(search.status, 0);
    // Then, as the evaluation, its warning about p2 once it has results.
    EXPECT_EQ(search.err.substr(0, gauged_warnings.size()), gauged_warnings);
    EXPECT_NE(search.err.find("parametr p2 meni znamenko", gauged_warnings.size()), std::string::npos);
}

}  // namespace
