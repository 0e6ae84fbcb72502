#include "plot/plot_script.h"
#include "vocabulary/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string head =
    "set grid\n"
    "set key samplen 1\n"
    "set key width 0.05\n"
    "set key height 0.5\n"
    "set key outside below\n"
    "set xrange [-3.14:3.14]\n"
    "set xtics 0.628000\n";

const std::string tail =
    "set out '105_AND_krivky_graf_CE.ps'\n"
    "set t post solid enhanced color\n"
    "replot\n"
    "set out\n"
    "set t windows\n";

// With no donor the curve data file has no column 3: the script plots the
// target alone (13 lines). With donors, the first under 'gauged catchments',
// each further one with an empty title, the target last (14 lines for one
// donor, one more per further donor).
TEST(PlotScript, LinesFollowTheNumberOfDonors) {
    const struct {
        int donors;
        std::string plots;
    } cases[] = {
        {0,
         R"(plot 'C:\donor_select\output_data\output_data_3\data_pro_andy_CE_105.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
)"},
        {1,
         R"(plot 'C:\donor_select\output_data\output_data_3\data_pro_andy_CE_105.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_3\data_pro_andy_CE_105.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
)"},
        {2,
         R"(plot 'C:\donor_select\output_data\output_data_3\data_pro_andy_CE_105.txt' u 1:3 w steps title 'gauged catchments' lt 9
replot 'C:\donor_select\output_data\output_data_3\data_pro_andy_CE_105.txt' u 1:4 w steps title '' lt 9
replot 'C:\donor_select\output_data\output_data_3\data_pro_andy_CE_105.txt' u 1:2 w steps title 'ungauged catchment' lt -1 lw 2
)"},
    };
    for (const auto& c : cases) {
        const std::string script = plot_script_text("CE", folder_paths::combination_folder(3), 105.0, c.donors);
        EXPECT_EQ(script, head + c.plots + tail) << c.donors << " donors";
        EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), c.donors == 0 ? 13 : 13 + c.donors) << c.donors;
    }
}

}  // namespace
