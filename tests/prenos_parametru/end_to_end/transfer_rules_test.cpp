// prenos_parametru with the donor rules and --interval, on the gauged folder
// of donor_rules_fixture.h and two ungauged catchments; expectations follow
// docs/working_folder.md, "Calibration quality and the number of donors" and
// "Parameters for ungauged catchments: prenos_parametru" ("Intervals").
//
//   10 at x = 3: candidates 1 (3), 3 (1), 5 (3), all donors; max_darcu 2
//      keeps 3 and, of the tie at 3, the earlier 1: weights 1/3 and 1,
//      p1 (15/3 + 24) / (4/3) = 21.75, p2 (-1 + 6) / (4/3) = 3.75.
//   20 at x = 1.2: 1 (1.2) and 3 (0.8), within 2.4; 2, at 0.2, is no donor:
//      p1 (12.5 + 30) / (1/1.2 + 1/0.8) = 20.4, p2 (-2.5 + 7.5) / 2.08333 = 2.4.
//
// The intervals come from the leave-one-out transfers of the fixture's
// comment, of the scored targets 1 and 3 only. p1: every donor's value (15,
// 24, 60) is above 0, so the errors are ln(15 / 33) and ln(24 / 30), and the
// interval multiplies by 15/33 and 0.8. p2: 1's -3 makes it additive, the
// errors -3 - 8.25 = -11.25 and 6 - 3 = 3. settings/meze_parametru.txt
// gives the bounds p1 15 to 60, p2 -3 to 15 (those of the possible donors'
// calibrated values), which hold every value and leave the errors the whole
// (1 - P) / 2 of each side: with two errors and P = 0.2 the ranks
// floor(3 x 0.4) = 1 and ceil(3 x 0.6) = 2 take both ends, and each interval
// is cut to the bounds (docs/prenos_parametru.md, "Intervals"; the range of the
// three calibrated values themselves would take 1/4 of each side, leaving
// the errors no rank: transfer_answers_test.cpp).
//
// The far-target check: the scored targets' smallest distances are 2 (1 to
// 3) and 2 (3 to 1); 10's is 1 and 20's 0.8, smaller than both: percentile
// 0, and neither beyond the 95th percentile (the distance of rank
// ceil(0.95 x 2) = 2, 2.000000).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/transfer_fixture.h"

namespace {

using namespace donor_rules_fixture;

const std::string folder_name = "output_data/prenos_MD_kombinace_1/";

// A record's line of an input (docs/vyhodnoceni_kombinaci.md, "Output files" of
// vyhodnoceni_kombinaci), its FNV-1a 64 computed here.
std::string input_line(const std::string& path, const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return "vstup\t" + path + "\t" + std::to_string(bytes.size()) + "\t" + hex + "\n";
}

std::string console(const std::string& interval_lines, const std::string& interval_file) {
    return console_of_tables + rule_lines +
           "testovane n-tice deskriptoru, kde n=1\n"
           "prenos parametru kombinaci deskriptoru c. 1: 1\n"
           "pocet nepozorovanych povodi v souboru nenorm_deskriptory_nepozorovanych_povodi.txt: 2\n"
           "\n"
           "povodi 10: minimalni vzdalenost 1.000000, pocet daru 2\n"
           "povodi 20: minimalni vzdalenost 0.800000, pocet daru 2\n"
           "\n"
           "povodi bez daru: 0 z 2\n"
           "povodi bez parametru: 0 z 2\n" +
           interval_lines + "zapsano: " + folder_name + "parametry_nepozorovanych_povodi_MD.txt\nzapsano: " +
           folder_name + "rozpeti_parametru_MD.txt\n" + interval_file + "zapsano: 6 souboru povodi ve slozce " +
           folder_name.substr(0, folder_name.size() - 1) +
           " (distance_MD_<id>.txt, data_pro_andy_MD_<id>.txt, <id>_AND_krivky_graf_MD.GNU)\n";
}

TEST(PrenosRules, DonorsAmongTheAllowedCutToMaxDarcuAndIntervalsFromTheScoredErrors) {
    const working_folder folder;
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency_table);
    folder.write(transfer_fixture::ungauged_path, "10\t3\n20\t1.2\n");
    const std::string bounds = "1 15 60\n2 -3 15\n";
    folder.write("settings/meze_parametru.txt", bounds);

    const program_run run = transfer_fixture::run_transfer_tool(folder.root(), {"--interval", "0.2", "--kombinace", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, console("interval 0.2 z chyb leave-one-out pozorovanych povodi (pocet chyb, meritko): p1 2 log, "
                               "p2 2 lin\n"
                               "intervaly oriznuty na meze ze souboru settings/meze_parametru.txt (u parametru v "
                               "nem neuvedenych na rozsah kalibrovanych hodnot moznych darcu)\n"
                               "povodi daleko od pozorovanych: 0 z 2 (minimalni vzdalenost nad 95. percentilem "
                               "2.000000 minimalnich vzdalenosti pozorovanych povodi leave-one-out)\n",
                               "zapsano: " + folder_name + "intervaly_parametru_MD.txt\nzapsano: " + folder_name +
                                   "vzdalenost_od_pozorovanych_MD.txt\n"));
    EXPECT_EQ(folder.read(folder_name + "parametry_nepozorovanych_povodi_MD.txt"),
              "ID\tpocet_daru\tzdroj\tp1\tp2\n10\t2\tdarci\t21.75\t3.75\n20\t2\tdarci\t20.4\t2.4\n");
    EXPECT_EQ(folder.read(folder_name + "rozpeti_parametru_MD.txt"),
              "ID\tmin_p1\tmax_p1\tmin_p2\tmax_p2\n10\t15\t24\t-3\t6\n20\t15\t24\t-3\t6\n");
    // 10: 21.75 x 15/33 = 9.88636 cut to 15, 21.75 x 0.8 = 17.4; 3.75 - 11.25 cut to -3, 3.75 + 3.
    // 20: 20.4 x 15/33 = 9.27273 cut to 15, 20.4 x 0.8 = 16.32; 2.4 - 11.25 cut to -3, 2.4 + 3.
    EXPECT_EQ(folder.read(folder_name + "intervaly_parametru_MD.txt"),
              "ID\tp1_dolni\tp1_horni\tp2_dolni\tp2_horni\n"
              "10\t15\t17.4\t-3\t6.75\n"
              "20\t15\t16.32\t-3\t5.4\n");
    EXPECT_EQ(folder.read(folder_name + "vzdalenost_od_pozorovanych_MD.txt"),
              "ID\tminimalni_vzdalenost\tpercentil\tdaleko\n10\t1.000000\t0.0\t0\n20\t0.800000\t0.0\t0\n");
    // 10's distance file lists the two it kept; scaled curves 0.5 (10), 0 (1), 1/3 (3).
    EXPECT_EQ(folder.read(folder_name + "distance_MD_10.txt"),
              "1.000000\t3.000000\t0.500000\t\n3.000000\t1.000000\t0.166667\t\n");
    // The record: the rules over the five gauged catchments keep 2 and 4 from
    // giving (0.3, nan below 0.5) and 2, 4 and 5 out of the scores (below 0.75).
    const std::string record = folder.read(folder_name + "parametry_nepozorovanych_povodi_MD_zaznam.txt");
    EXPECT_NE(record.find("\nprikaz\tprenos_parametru --interval 0.2 --kombinace 1\n"
                          "nastaveni_behu\t1 2.0 1 3.0 1 0.9 2.0 1 0\n"
                          "nastaveni_deskriptoru\t1 1\n"
                          "pravidla_darcu\t0.5 0.75 2\n"
                          "vynechano_darcu\t2\n"
                          "vynechano_cilu\t3\n"),
              std::string::npos)
        << record;
    for (const auto& [path, bytes] : {std::pair<std::string, std::string>{"settings/settings_clus.txt", settings_clus},
                                      {"input_data/parametry_modelu.txt", parameters},
                                      {"input_data/nenorm_deskriptory_povodi.txt", descriptors},
                                      {settings_path, rule_settings},
                                      {efficiency_path, efficiency_table},
                                      {"settings/settings_deskriptory.txt", settings_deskriptory},
                                      {"settings/kombinace_deskriptoru.txt", combinations},
                                      {transfer_fixture::ungauged_path, "10\t3\n20\t1.2\n"},
                                      {"settings/meze_parametru.txt", bounds}})
        EXPECT_NE(record.find(input_line(path, bytes)), std::string::npos) << path << "\n" << record;
    EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 7 + 9);

    // Without --interval: no intervals, neither on the console nor as a file.
    const program_run plain = transfer_fixture::run_transfer_tool(folder.root(), {"--kombinace", "1"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, console("", ""));
    EXPECT_FALSE(folder.exists(folder_name + "intervaly_parametru_MD.txt"));
}

}  // namespace
