/*
 * Writes the settings, input tables and per-combination result files of a finished run into a
 * working folder, so an evaluation can be tested without running the selection first. It also
 * holds the warnings that these tables cause, which tests compare with the error stream character
 * by character. A change to a table value therefore affects the warnings and the expected figures
 * together.
 */
#include "end_to_end/comparison_fixture.h"

#include <string>
#include <vector>

#include "end_to_end/fixture.h"

namespace {

// The deviation and donor-count files of targets (ID, d) in order; NaN d for
// a target without donors.
void write_results(const working_folder& folder, int combination, const std::vector<std::pair<int, const char*>>& targets) {
    std::string deviations;
    std::string donor_counts;
    for (const auto& [id, d] : targets) {
        // The same deviation fills both parameter columns, so both medians and their mean are
        // equal: 10 20 30 40 gives 25 for each and a score of 25.
        deviations += std::to_string(id) + ".0000\t" + d + "\t" + d + "\t\n";
        // The donor count follows from the text of `d`: exactly "-nan" gives 0, anything else 2.
        donor_counts += std::to_string(id) + "\t " + (std::string(d) == "-nan" ? "0" : "2") + "\n";
    }
    folder.write(deviation_path(combination, "MD"), deviations);
    folder.write(donor_count_path(combination, "MD"), donor_counts);
}

}  // namespace

void write_comparison_run(const working_folder& folder) {
    folder.write("settings/settings_clus.txt", "1\n2.0\n1\n1.5\n1\n0.9\n0.2\n1\n0\n");
    folder.write("settings/kombinace_deskriptoru.txt", "1 2\n1 3\n2 3\n1 4\n2 4\n");
    folder.write("input_data/parametry_modelu.txt", "10\t2\t-1\n20\t4\t1\n30\t8\t2\n40\t10\t4\n50\t6\t3\n");
    // The rows are in another order than the parameter table, so values matched by position
    // instead of ID would give wrong figures.
    folder.write("input_data/nenorm_deskriptory_povodi.txt",
                 "50\t7\t0\t25\t1\n30\t7\t0\t-10\t1\n20\t7\t0\t10\t1\n10\t7\t0\t0\t1\n40\t7\t0\t40\t1\n");
    write_results(folder, 1, {{10, "10.0000"}, {20, "20.0000"}, {30, "30.0000"}, {40, "40.0000"}});
    write_results(folder, 2, {{10, "40.0000"}, {20, "10.0000"}, {30, "20.0000"}, {40, "50.0000"}});
    write_results(folder, 3, {{10, "10.0000"}, {20, "-nan"}, {30, "30.0000"}, {40, "40.0000"}});
    // The reversed order matters: bootstrap draws are positions in the target list, so the same
    // draw picks other catchments here than in combination 1.
    write_results(folder, 4, {{40, "5.0000"}, {30, "5.0000"}, {20, "100.0000"}, {10, "100.0000"}});
    write_results(folder, 5, {{10, "60.0000"}, {20, "30.0000"}, {30, "45.0000"}});
}

// The range comes from the last column of the parameter table, -1 for catchment 10 and 4 for
// catchment 40.
const std::string p2_warning =
    "varovani: soubor parametry_modelu.txt: parametr p2 meni znamenko (od -1 do 4): procentni odchylky od "
    "kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 kalibrovanych hodnot dava volba "
    "--odchylka rozpeti\n";

// Descriptor 3 is absent because it varies from -10 to 40.
const std::string constant_column_warnings =
    "varovani: soubor nenorm_deskriptory_povodi.txt: deskriptor 1 ma ve vsech povodich hodnotu 7\n"
    "varovani: soubor nenorm_deskriptory_povodi.txt: deskriptor 2 ma ve vsech povodich hodnotu 0\n"
    "varovani: soubor nenorm_deskriptory_povodi.txt: deskriptor 4 ma ve vsech povodich hodnotu 1\n";
