// hledani_deskriptoru --detail: one combination's leave-one-out as a table,
// worked out by hand from docs/vyber_donoru.md, ("What a run does and prints", "What it
// computes", "Deviation in percent of the spread" and the search's section).
//
// Five catchments, one raw descriptor x (normalisation 1), the Euclidean
// distance, candidates within 1.5 times the nearest distance, MD with limit 2
// (one descriptor's curve is a constant: every candidate is a donor):
//
//   ID     1     2     3     4     5
//   x      0     nan   1     2     4
//   p1     10    20    30    50    40
//   p2     2     5     4     0     -2
//
//   1: 3 at 1 (4 at 2 is beyond 1.5): p = p3 = (30, 4); deviations
//      |30 / 10 x 100 - 100| = 200 and |4 / 2 x 100 - 100| = 100.
//   2: a NaN descriptor has no candidates: no donors, NaN parameters.
//   3: 1 and 4, both at 1: (p1 + p4) / 2 = (30, 1); deviations 0 and 75.
//   4: 3 at 1: (30, 4); 40, and p2 of 0 gives an infinite deviation.
//   5: 3 at 3 and 4 at 2: (30/3 + 50/2) / (1/3 + 1/2) = 42, (4/3) / (5/6) =
//      1.6; deviations 5 and |1.6 / -2 x 100 - 100| = 180.
//
// Score: p1 of 200, 0, 40, 5 and 2's failure (+inf) has median 40; p2 of 100,
// 75, 180 and the failure (4's infinite deviation, with donors, left out) has
// median 140: (40 + 140) / 2 = 90, 4 of 5 targets with donors.
//
// In percent of the spread (P5-P95 over all five): p1 10 .. 50, P5 12, P95
// 48, spread 36; p2 -2 0 2 4 5, P5 -1.6, P95 4.8, spread 6.4. d x |c| /
// spread: 1: 200 x 10 / 36 = 55.5556, 100 x 2 / 6.4 = 31.25; 3: 0, 75 x 4 /
// 6.4 = 46.875; 4: 40 x 50 / 36 = 55.5556, inf; 5: 5 x 40 / 36 = 5.55556,
// 180 x 2 / 6.4 = 56.25. Medians 55.5556 and (46.875 + 56.25) / 2 =
// 51.5625, score 53.5590.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

void write_folder(const working_folder& folder) {
    folder.write_inputs("1 2.0 1 1.5 1 0.9 2.0 1 0\n", "1\t10\t2\n2\t20\t5\n3\t30\t4\n4\t50\t0\n5\t40\t-2\n",
                        "1\t0\n2\tnan\n3\t1\n4\t2\n5\t4\n", "1 1\n", "1\n");
}

const std::string header =
    "ID\tpocet_daru\tzdroj\tve_skore\tprenos_p1\tprenos_p2\tkalibrace_p1\tkalibrace_p2\todchylka_p1\todchylka_p2\n";

TEST(SearchDetail, EveryTargetsTransferCalibrationAndDeviation) {
    const struct {
        std::vector<std::string> options;
        std::string heading_end;
        std::string score;
        std::string deviations[5];
    } cases[] = {
        {{}, "", "90.0000", {"200\t100", "nan\tnan", "0\t75", "40\tinf", "5\t180"}},
        {{"--odchylka", "rozpeti"},
         ", odchylky v % rozpeti",
         "53.5590",
         {"55.5556\t31.25", "nan\tnan", "0\t46.875", "55.5556\tinf", "5.55556\t56.25"}},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder);
        std::vector<std::string> arguments{"--detail", "1"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const program_run run = search(folder, arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out.ends_with("hledani deskriptoru, metoda MD: detail kombinace 1, 5 cilovych povodi" +
                                      c.heading_end + "\npovodi ve skore 5, bez daru 1, skore " + c.score +
                                      ", podil s darci 0.8000\nzapsano: output_data/hledani_MD/detail_1.txt\n"))
            << run.out;
        EXPECT_EQ(folder.read("output_data/hledani_MD/detail_1.txt"),
                  header + "1\t1\tdarci\t1\t30\t4\t10\t2\t" + c.deviations[0] + "\n" +
                      "2\t0\tzadne\t1\tnan\tnan\t20\t5\t" + c.deviations[1] + "\n" +
                      "3\t2\tdarci\t1\t30\t1\t30\t4\t" + c.deviations[2] + "\n" +
                      "4\t1\tdarci\t1\t30\t4\t50\t0\t" + c.deviations[3] + "\n" +
                      "5\t2\tdarci\t1\t42\t1.6\t40\t-2\t" + c.deviations[4] + "\n");
    }
}

// A column beyond the table stops before anything is written; the score of
// the table's combination is the search's: --vsechny 1 ranks the same figures.
TEST(SearchDetail, AColumnBeyondTheTableStopsAndTheScoreIsTheSearchs) {
    const working_folder folder;
    write_folder(folder);
    const program_run beyond = search(folder, {"--detail", "1,2"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.err, "volba --detail: deskriptor 2 neexistuje (1 az 1)\n");
    EXPECT_FALSE(folder.exists("output_data/hledani_MD"));

    const program_run all = search(folder, {"--vsechny", "1"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_NE(all.out.find("     1          1  1                 5         1  90.0000         0.8000\n"), std::string::npos)
        << all.out;
}

}  // namespace
