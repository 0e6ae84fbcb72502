// What prenos_parametru adds for a model run (docs/prenos_parametru.md, parts "Intervals", "Far from the
// gauged catchments" and "The donors of each catchment"): intervals cut to
// the feasible range, the flag of a catchment far from the gauged ones, and
// the table of every catchment's donors with their weights.
//
// The gauged folder of donor_rules_fixture.h (possible donors 1, 3, 5 at x =
// 0, 2, 6; scored targets 1 and 3) and three ungauged catchments:
//   10 at x = 3: candidates 1 (3), 3 (1), 5 (3); max_darcu 2 keeps 1 and 3,
//      weights 1/3 and 1, normalised 0.25 and 0.75: p1 21.75, p2 3.75.
//   30 at x = 9: candidates 1 (9), 3 (7), 5 (3); kept 3 and 5, weights 1/7
//      and 1/3, normalised 0.3 and 0.7: p1 (24/7 + 20) / (10/21) = 49.2,
//      p2 (6/7 + 5) / (10/21) = 12.3.
//   50 at x = 2, on 3 itself: distance 0, the only candidate, its weight
//      taken at 1e-12, normalised 1: 3's parameters 24 and 6.
// The scored targets' smallest distances are 2 and 2: 10 (1) and 50 (0) lie
// below both (percentile 0), 30 (3) above both (percentile 100), beyond the
// 95th percentile 2.000000: flagged.
// Intervals at P = 0.2 from the two errors of transfer_rules_test.cpp
// (factors 15/33 and 0.8 on p1, -11.25 and +3 on p2). Each side may miss
// (1 - 0.2) / 2 = 0.4. The range of the possible donors' three calibrated
// values (p1 15..60, p2 -3..15) misses a further value like them with 1/4 on
// each side, which leaves the errors 0.15: ranks floor(3 x 0.15) = 0 and
// ceil(3 x 0.85) = 3, outside 1..2, so no bound from the errors, and each
// interval is the range itself (holding 2/4 = 0.5 >= 0.2). Where
// meze_parametru.txt gives p2's bounds (-5..10), they miss nothing and the
// errors take ranks floor(3 x 0.4) = 1 and ceil(3 x 0.6) = 2:
//   10: p2 3.75 - 11.25 = -7.5 -> -5, 3.75 + 3 = 6.75
//   30: p2 1.05, 15.3 -> 10
//   50: p2 -5.25 -> -5, 9

#include <gtest/gtest.h>

#include <string>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/transfer_fixture.h"

namespace {

using namespace donor_rules_fixture;

const std::string folder_name = "output_data/prenos_MD_kombinace_1/";

void write_folder(const working_folder& folder) {
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency_table);
    folder.write(transfer_fixture::ungauged_path, "10\t3\n30\t9\n50\t2\n");
}

std::string console(const std::string& interval_lines, const std::string& written) {
    return console_of_tables + rule_lines +
           "testovane n-tice deskriptoru, kde n=1\n"
           "prenos parametru kombinaci deskriptoru c. 1: 1\n"
           "pocet nepozorovanych povodi v souboru nenorm_deskriptory_nepozorovanych_povodi.txt: 3\n"
           "\n"
           "povodi 10: minimalni vzdalenost 1.000000, pocet daru 2\n"
           "povodi 30: minimalni vzdalenost 3.000000, pocet daru 2\n"
           "povodi 50: minimalni vzdalenost 0.000000, pocet daru 1\n"
           "\n"
           "povodi bez daru: 0 z 3\n"
           "povodi bez parametru: 0 z 3\n" +
           interval_lines + "zapsano: " + folder_name + "parametry_nepozorovanych_povodi_MD.txt\nzapsano: " +
           folder_name + "rozpeti_parametru_MD.txt\n" + written + "zapsano: 9 souboru povodi ve slozce " +
           folder_name.substr(0, folder_name.size() - 1) +
           " (distance_MD_<id>.txt, data_pro_andy_MD_<id>.txt, <id>_AND_krivky_graf_MD.GNU)\n";
}

const std::string errors_line =
    "interval 0.2 z chyb leave-one-out pozorovanych povodi (pocet chyb, meritko): p1 2 log, p2 2 lin\n";
const std::string far_line =
    "povodi daleko od pozorovanych: 1 z 3 (minimalni vzdalenost nad 95. percentilem 2.000000 minimalnich "
    "vzdalenosti pozorovanych povodi leave-one-out): 30\n";
const std::string interval_files = "zapsano: " + folder_name + "intervaly_parametru_MD.txt\nzapsano: " + folder_name +
                                   "vzdalenost_od_pozorovanych_MD.txt\n";

TEST(PrenosAnswers, IntervalsCutToTheDonorsRangeFarTargetFlaggedDonorsWithWeights) {
    const working_folder folder;
    write_folder(folder);
    const program_run run =
        transfer_fixture::run_transfer_tool(folder.root(), {"--interval", "0.2", "--darci", "--kombinace", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, console(errors_line + "intervaly oriznuty na rozsah kalibrovanych hodnot moznych darcu\n" +
                                   "interval pokryva aspon 90 % rozsahu parametru a o hodnote malo vypovida: p1 (3 z 3 "
                                   "povodi), p2 (3 z 3 povodi)\n" +
                                   far_line,
                               interval_files + "zapsano: " + folder_name + "darci_nepozorovanych_povodi_MD.txt\n"));
    EXPECT_EQ(folder.read(folder_name + "parametry_nepozorovanych_povodi_MD.txt"),
              "ID\tpocet_daru\tzdroj\tp1\tp2\n10\t2\tdarci\t21.75\t3.75\n30\t2\tdarci\t49.2\t12.3\n"
              "50\t1\tdarci\t24\t6\n");
    EXPECT_EQ(folder.read(folder_name + "intervaly_parametru_MD.txt"),
              "ID\tp1_dolni\tp1_horni\tp2_dolni\tp2_horni\n"
              "10\t15\t60\t-3\t15\n"
              "30\t15\t60\t-3\t15\n"
              "50\t15\t60\t-3\t15\n");
    EXPECT_EQ(folder.read(folder_name + "vzdalenost_od_pozorovanych_MD.txt"),
              "ID\tminimalni_vzdalenost\tpercentil\tdaleko\n"
              "10\t1.000000\t0.0\t0\n"
              "30\t3.000000\t100.0\t1\n"
              "50\t0.000000\t0.0\t0\n");
    // Efficiencies 0.9 (1), 0.8 (3), 0.7 (5); every value exact.
    EXPECT_EQ(folder.read(folder_name + "darci_nepozorovanych_povodi_MD.txt"),
              "ID\tID_darce\tvzdalenost\tvaha\tucinnost\tp1\tp2\n"
              "10\t1\t3\t0.25\t0.9\t15\t-3\n"
              "10\t3\t1\t0.75\t0.8\t24\t6\n"
              "30\t3\t7\t0.3\t0.8\t24\t6\n"
              "30\t5\t3\t0.7\t0.7\t60\t15\n"
              "50\t3\t1e-12\t1\t0.8\t24\t6\n");
}

// settings/meze_parametru.txt bounds p2 at -5..10; p1, not listed, keeps the
// donors' range, 15..60 whole. p2: 10 -7.5 -> -5, 6.75; 30 1.05, 15.3 -> 10;
// 50 -5.25 -> -5, 9, whose 14 is at least 90 % of the width 15: the console
// says so, as of every p1.
TEST(PrenosAnswers, TheModelsBoundsFromMezeParametru) {
    const working_folder folder;
    write_folder(folder);
    folder.write("settings/meze_parametru.txt", "\n2\t-5   10\n");
    const program_run run = transfer_fixture::run_transfer_tool(folder.root(), {"--interval", "0.2", "--kombinace", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, console(errors_line +
                                   "intervaly oriznuty na meze ze souboru settings/meze_parametru.txt (u parametru v "
                                   "nem neuvedenych na rozsah kalibrovanych hodnot moznych darcu)\n"
                                   "interval pokryva aspon 90 % rozsahu parametru a o hodnote malo vypovida: p1 (3 z 3 "
                                   "povodi), p2 (1 z 3 povodi)\n" +
                                   far_line,
                               interval_files));
    EXPECT_EQ(folder.read(folder_name + "intervaly_parametru_MD.txt"),
              "ID\tp1_dolni\tp1_horni\tp2_dolni\tp2_horni\n"
              "10\t15\t60\t-5\t6.75\n"
              "30\t15\t60\t1.05\t10\n"
              "50\t15\t60\t-5\t9\n");

    // Without --interval the bounds are not read: a faulty file does no harm,
    // and the run writes neither the intervals nor the distances.
    folder.write("settings/meze_parametru.txt", "X9 a b\n");
    const program_run plain = transfer_fixture::run_transfer_tool(folder.root(), {"--kombinace", "1"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, console("", ""));
    EXPECT_FALSE(folder.exists(folder_name + "vzdalenost_od_pozorovanych_MD.txt"));
}

// Without the efficiency table the donors' table has no efficiency column;
// a catchment without parameters has no line. The MD transfer of
// transfer_fixture.h: 30 from 1 and 2, both at 0.25 (weights 0.5); 7 and 25
// none. The parameters are written exactly, as the shortest text that reads
// back to the same double (0.0001 as 1e-04).
TEST(PrenosAnswers, DonorsWithoutTheEfficiencyTable) {
    const working_folder folder;
    transfer_fixture::write_inputs(folder, transfer_fixture::md_settings);
    const program_run run = transfer_fixture::run_transfer_tool(folder.root(), {"--darci", "--kombinace", "2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("zapsano: output_data/prenos_MD_kombinace_2/rozpeti_parametru_MD.txt\nzapsano: "
                           "output_data/prenos_MD_kombinace_2/darci_nepozorovanych_povodi_MD.txt\nzapsano: 9 "),
              std::string::npos)
        << run.out;
    EXPECT_EQ(folder.read("output_data/prenos_MD_kombinace_2/darci_nepozorovanych_povodi_MD.txt"),
              "ID\tID_darce\tvzdalenost\tvaha\tp1\tp2\n"
              "30\t1\t0.25\t0.5\t350\t0.5\n"
              "30\t2\t0.25\t0.5\t1234567\t1e-04\n");
}

}  // namespace
