// The MD branch from end to end on the small leave-one-out folder: every
// console byte and every result file, a second run in the same folder, and a
// result file that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>

#include "end_to_end/leave_one_out_fixture.h"
#include "support/program_run.h"

namespace {

using namespace leave_one_out;

const std::string weighted_header = "optimalni hodnoty parametru modelu pro toto nepozorovane povodi\n";
const std::string weighted_middle = "\nhodnoty parametru modelu vypoctene jako vazeny prumer pro toto nepozorovane povodi\n";

// deviation_limit 0.5. MD scores (largest deviation of the scaled curves):
//   11 <- 12 and 12 <- 11: 0 (the same curve)       -> 1 donor each, at distance 0
//   13 <- 11, 12: 0.571243 each                      -> no donor
//   14 <- 11, 12: 0.237793 each, 13: 0.428757        -> 3 donors
// Weighted parameters of 14 (weights 1/sqrt(9.25) twice and 1/sqrt(14.75)):
//   (0.5 + 0.7) / sqrt(9.25) + 0.9 / sqrt(14.75) over the weights = 0.685093,
//   likewise 19.254661 for the second parameter, whose own value 0 makes the
//   deviation infinite. A donor at distance 0 weighs 1e12 and gives its own
//   parameters; no donor gives 0/0 = -nan.
const branch_expectation& md() {
    static const branch_expectation branch{
        "MD",
        "1 2.0 1 1.5 1 0.5 0.5 1 0\n",
        {
            {"11",
             "\npocitam povodi: 11\n"
             "minimalni vzdalenost: 0.000000\n"
             "pocet minimalnich vzdalenoti: 1\n"
             "pocet povodi s max odchylkou 0.500000\t: 1\n",
             {{2.0, -0.5, -2.0}, {{2.0, -0.5, -2.0}}, {0}},
             {"-3.140\t0.985\t0.985\t\n", "0.000\t0.015\t0.015\t\n", "3.140\t0.985\t0.985\t\n"},
             "11\t 1\n",
             "12.000000\t0.000000\t0.000000\t\n",
             weighted_header + "0.5000\t10.0000\t" + weighted_middle + "0.7000\t20.0000\t\n",
             "11.0000\t40.0000\t100.0000\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_11.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_11.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '11_AND_krivky_graf_MD.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
            {"12",
             "\npocitam povodi: 12\n"
             "minimalni vzdalenost: 0.000000\n"
             "pocet minimalnich vzdalenoti: 1\n"
             "pocet povodi s max odchylkou 0.500000\t: 1\n",
             {{2.0, -0.5, -2.0}, {{2.0, -0.5, -2.0}}, {0}},
             {"-3.140\t0.985\t0.985\t\n", "0.000\t0.015\t0.015\t\n", "3.140\t0.985\t0.985\t\n"},
             "12\t 1\n",
             "11.000000\t0.000000\t0.000000\t\n",
             weighted_header + "0.7000\t20.0000\t" + weighted_middle + "0.5000\t10.0000\t\n",
             "12.0000\t28.5714\t50.0000\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_12.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_12.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '12_AND_krivky_graf_MD.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
            {"13",
             "\npocitam povodi: 13\n"
             "minimalni vzdalenost: 2.121320\n"
             "pocet minimalnich vzdalenoti: 2\n"
             "pocet povodi s max odchylkou 0.500000\t: 0\n",
             {{2.5, 0.0, 0.0}, {{2.0, -0.5, -2.0}, {2.0, -0.5, -2.0}}, {}},
             {"-3.140\t0.429\t\n", "0.000\t0.429\t\n", "3.140\t0.429\t\n"},
             "13\t 0\n",
             "",
             weighted_header + "0.9000\t30.0000\t" + weighted_middle + "-nan\t-nan\t\n",
             "13.0000\t-nan\t-nan\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_13.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '13_AND_krivky_graf_MD.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
            {"14",
             "\npocitam povodi: 14\n"
             "minimalni vzdalenost: 3.041381\n"
             "pocet minimalnich vzdalenoti: 3\n"
             "pocet povodi s max odchylkou 0.500000\t: 3\n",
             {{-1.0, -0.5, -1.5}, {{2.0, -0.5, -2.0}, {2.0, -0.5, -2.0}, {2.5, 0.0, 0.0}}, {0, 1, 2}},
             {"-3.140\t0.747\t0.985\t0.985\t0.429\t\n", "0.000\t0.020\t0.015\t0.015\t0.429\t\n",
              "3.140\t0.747\t0.985\t0.985\t0.429\t\n"},
             "14\t 3\n",
             "11.000000\t3.041381\t0.237793\t\n"
             "12.000000\t3.041381\t0.237793\t\n"
             "13.000000\t3.840573\t0.428757\t\n",
             weighted_header + "1.1000\t0.0000\t" + weighted_middle + "0.6851\t19.2547\t\n",
             "14.0000\t37.7188\tinf\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_14.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_14.txt' u 1:4 w steps title '' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_14.txt' u 1:5 w steps title '' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_MD_14.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '14_AND_krivky_graf_MD.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
        }};
    return branch;
}

TEST(MdBranch, LeaveOneOutRunPrintsAndWritesWhatTheRulesGive) { expect_whole_run(md()); }

// A working folder named with Czech letters, the current folder of the run
// (docs/windows.md, "Windows"): the run prints and writes what it does in any other
// folder, under the folder's own name.
TEST(MdBranch, RunInAFolderNamedWithCzechLettersIsTheRunAnywhere) {
    const working_folder inputs;
    write_inputs(inputs, md());
    const working_folder outer;
    const std::filesystem::path czech = outer.root() / u8"pracovní složka č. 1";
    std::filesystem::copy(inputs.root(), czech, std::filesystem::copy_options::recursive);

    const program_run run = run_program(VYBER_DONORU_EXE, czech, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, console_through(md(), 3));
    EXPECT_TRUE(folder_contents(czech / "output_data") == files_of_whole_run(md()));
    EXPECT_TRUE(std::filesystem::directory_iterator(outer.root())->path() == czech);
}

// A second run in the same folder: the donor count and deviation files keep
// the first run's lines and gain the second's; every per-target file holds
// the second run's content only. The first run admits more donors
// (deviation_limit 0.6 lets 11 and 12 through for 13), so 13's files shrink.
TEST(MdBranch, SecondRunAppendsToTheCollectingFilesAndReplacesTheOthers) {
    const working_folder folder;
    write_inputs(folder, md());
    folder.write("settings/settings_clus.txt", "1 2.0 1 1.5 1 0.5 0.6 1 0\n");
    ASSERT_EQ(run_tool(folder).status, 0);
    const std::string first_counts = "11\t 1\n12\t 1\n13\t 2\n14\t 3\n";
    const std::string first_deviations =
        "11.0000\t40.0000\t100.0000\t\n"
        "12.0000\t28.5714\t50.0000\t\n"
        "13.0000\t33.3333\t50.0000\t\n"
        "14.0000\t37.7188\tinf\t\n";
    ASSERT_EQ(folder.read("output_data/output_data_1/pocet_povodi_MD.txt"), first_counts);
    ASSERT_EQ(folder.read("output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt"), first_deviations);
    ASSERT_EQ(folder.read("output_data/output_data_1/distance_MD_13.txt"),
              "11.000000\t2.121320\t0.571243\t\n12.000000\t2.121320\t0.571243\t\n");

    write_inputs(folder, md());
    const run_result second = run_tool(folder);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.console, console_through(md(), 3));
    std::map<std::string, std::string> expected = files_of_whole_run(md());
    expected["output_data_1/pocet_povodi_MD.txt"].insert(0, first_counts);
    expected["output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt"].insert(0, first_deviations);
    expect_output_files(folder, expected);
}

class MdResultFileBlocked : public testing::TestWithParam<std::size_t> {};

TEST_P(MdResultFileBlocked, StopsRightAfterTheFilesBeforeIt) { expect_stop_at_blocked_file(md(), GetParam()); }

// Positions in the MD order: donor count, distance, curve data, weighted
// parameters, deviation, plot script.
INSTANTIATE_TEST_SUITE_P(EachFileOfTheBranch, MdResultFileBlocked, testing::Range<std::size_t>(0, 6));

class MdResultFileOnAFullDisk : public testing::TestWithParam<std::size_t> {};

TEST_P(MdResultFileOnAFullDisk, StopsRightAfterTheFilesBeforeIt) { expect_stop_at_blocked_file(md(), GetParam(), true); }

// The distance file of the last target, and the deviation file (appended) at
// the first target.
INSTANTIATE_TEST_SUITE_P(NewAndAppendedFile, MdResultFileOnAFullDisk, testing::Values<std::size_t>(1, 4));

}  // namespace
