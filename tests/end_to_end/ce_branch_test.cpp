// The CE branch from end to end on the small leave-one-out folder: every
// console byte and every result file, in the CE order, and a result file that
// cannot be written.

#include <gtest/gtest.h>

#include "end_to_end/leave_one_out_fixture.h"

namespace {

using namespace leave_one_out;

const std::string weighted_header = "optimalni hodnoty parametru modelu pro toto nepozorovane povodi\n";
const std::string weighted_middle = "\nhodnoty parametru modelu vypoctene jako vazeny prumer pro toto nepozorovane povodi\n";

// ce_limit 0.5. CE of the candidates against the target's scaled curve:
//   11 <- 12 and 12 <- 11: 1 (the same, not constant, curve) -> 1 donor each, at distance 0
//   13: its curve is constant, so every CE is NaN            -> no donor
//   14 <- 11, 12: 0.714203 each, 13: -0.025820               -> 2 donors
// The weighted parameters of 14 are the plain mean of 11's and 12's (equal
// distances): 0.6 and 15. The transfer runs before the distance file is
// written; the distance 0 it has turned into 1e-12 still reads 0.000000.
const branch_expectation& ce() {
    static const branch_expectation branch{
        "CE",
        "1 2.0 1 1.5 2 0.5 0.5 1 0\n",
        {
            {"11",
             "\npocitam povodi: 11\n"
             "minimalni vzdalenost: 0.000000\n"
             "pocet minimalnich vzdalenoti: 1\n"
             "reseni dle CE\n"
             "pocet CE vetsich nez 0.5000\t: 1\n",
             {{2.0, -0.5, -2.0}, {{2.0, -0.5, -2.0}}, {0}},
             {"-3.140\t0.985\t0.985\t\n", "0.000\t0.015\t0.015\t\n", "3.140\t0.985\t0.985\t\n"},
             "11\t 1\n",
             "12.000000\t0.000000\t1.000000\t\n",
             weighted_header + "0.5000\t10.0000\t" + weighted_middle + "0.7000\t20.0000\t\n",
             "11.0000\t40.0000\t100.0000\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_11.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_11.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '11_AND_krivky_graf_CE.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
            {"12",
             "\npocitam povodi: 12\n"
             "minimalni vzdalenost: 0.000000\n"
             "pocet minimalnich vzdalenoti: 1\n"
             "reseni dle CE\n"
             "pocet CE vetsich nez 0.5000\t: 1\n",
             {{2.0, -0.5, -2.0}, {{2.0, -0.5, -2.0}}, {0}},
             {"-3.140\t0.985\t0.985\t\n", "0.000\t0.015\t0.015\t\n", "3.140\t0.985\t0.985\t\n"},
             "12\t 1\n",
             "11.000000\t0.000000\t1.000000\t\n",
             weighted_header + "0.7000\t20.0000\t" + weighted_middle + "0.5000\t10.0000\t\n",
             "12.0000\t28.5714\t50.0000\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_12.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_12.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '12_AND_krivky_graf_CE.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
            {"13",
             "\npocitam povodi: 13\n"
             "minimalni vzdalenost: 2.121320\n"
             "pocet minimalnich vzdalenoti: 2\n"
             "reseni dle CE\n"
             "pocet CE vetsich nez 0.5000\t: 0\n",
             {{2.5, 0.0, 0.0}, {{2.0, -0.5, -2.0}, {2.0, -0.5, -2.0}}, {}},
             {"-3.140\t0.429\t\n", "0.000\t0.429\t\n", "3.140\t0.429\t\n"},
             "13\t 0\n",
             "",
             weighted_header + "0.9000\t30.0000\t" + weighted_middle + "-nan\t-nan\t\n",
             "13.0000\t-nan\t-nan\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_13.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '13_AND_krivky_graf_CE.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
            {"14",
             "\npocitam povodi: 14\n"
             "minimalni vzdalenost: 3.041381\n"
             "pocet minimalnich vzdalenoti: 3\n"
             "reseni dle CE\n"
             "pocet CE vetsich nez 0.5000\t: 2\n",
             {{-1.0, -0.5, -1.5}, {{2.0, -0.5, -2.0}, {2.0, -0.5, -2.0}, {2.5, 0.0, 0.0}}, {0, 1}},
             {"-3.140\t0.747\t0.985\t0.985\t\n", "0.000\t0.020\t0.015\t0.015\t\n", "3.140\t0.747\t0.985\t0.985\t\n"},
             "14\t 2\n",
             "11.000000\t3.041381\t0.714203\t\n"
             "12.000000\t3.041381\t0.714203\t\n",
             weighted_header + "1.1000\t0.0000\t" + weighted_middle + "0.6000\t15.0000\t\n",
             "14.0000\t45.4545\tinf\t\n",
             plot_script_head +
                 R"(plot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_14.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_14.txt' u 1:4 w steps title '' lt 9
replot 'C:\donor_select\output_data\output_data_1\data_pro_andy_CE_14.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
set out '14_AND_krivky_graf_CE.ps'
set t post solid enhanced color
replot
set out
set t windows
)"},
        }};
    return branch;
}

TEST(CeBranch, LeaveOneOutRunPrintsAndWritesWhatTheRulesGive) { expect_whole_run(ce()); }

class CeResultFileBlocked : public testing::TestWithParam<std::size_t> {};

TEST_P(CeResultFileBlocked, StopsRightAfterTheFilesBeforeIt) { expect_stop_at_blocked_file(ce(), GetParam()); }

// Positions in the CE order: donor count, weighted parameters, deviation,
// curve data, distance, plot script.
INSTANTIATE_TEST_SUITE_P(EachFileOfTheBranch, CeResultFileBlocked, testing::Range<std::size_t>(0, 6));

}  // namespace
