// vyber_donoru with the donor rules, on the small folder of
// donor_rules_fixture.h: the rule lines, the donors among the allowed
// catchments only, the cut to max_darcu in every file of the target it
// touches, and the stops of the rules' files.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/leave_one_out_fixture.h"
#include "support/working_folder.h"

namespace {

using namespace donor_rules_fixture;

void write_folder(const working_folder& folder) {
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency_table);
}

std::string target_lines(const char* id, const char* minimum, int candidates, int donors) {
    return std::string("\npocitam povodi: ") + id + "\nminimalni vzdalenost: " + minimum +
           "\npocet minimalnich vzdalenoti: " + std::to_string(candidates) +
           "\npocet povodi s max odchylkou 2.000000\t: " + std::to_string(donors) + "\n";
}

const std::string weighted_header = "optimalni hodnoty parametru modelu pro toto nepozorovane povodi\n";
const std::string weighted_middle = "\nhodnoty parametru modelu vypoctene jako vazeny prumer pro toto nepozorovane povodi\n";

TEST(DonorRules, LeaveOneOutTakesDonorsAmongTheAllowedAndKeepsTheNearestMaxDarcu) {
    const working_folder folder;
    write_folder(folder);
    const run_result result = run_tool(folder);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, console_of_tables + rule_lines +
                                  "testovane n-tice deskriptoru, kde n=1\n"
                                  "prave pocitam kombinaci deskriptoru: \n1\t\n" +
                                  target_lines("1", "2.000000", 2, 2) + target_lines("2", "1.000000", 2, 2) +
                                  target_lines("3", "2.000000", 2, 2) + target_lines("4", "1.500000", 3, 2) +
                                  target_lines("5", "4.000000", 2, 2));

    // Every target is written as without the rules: 2 and 4, no donors and
    // below min_ucinnost_cile, too.
    const std::string out = "output_data/output_data_1/";
    EXPECT_EQ(folder.read(out + "pocet_povodi_MD.txt"), donor_count_file);
    EXPECT_EQ(folder.read(out + "odchylky_pro_vsechna_ungage_povodi_MD.txt"), deviation_file);

    // 1's donors are 3 and 5, its scaled curves 0, 1/3 and 1 (the common
    // maximum 6 / sqrt 2): MD scores 1/3 and 1.
    EXPECT_EQ(folder.read(out + "distance_MD_1.txt"), "3.000000\t2.000000\t0.333333\t\n5.000000\t6.000000\t1.000000\t\n");

    // 4 keeps 3 and 5 of its three donors: the distance file, the curves, the
    // plot script and the weighted mean know only those two. Curves scaled by
    // 6 / sqrt 2: 4 at 0.75, 3 at 1/3, 5 at 1.
    EXPECT_EQ(folder.read(out + "distance_MD_4.txt"), "3.000000\t2.500000\t0.416667\t\n5.000000\t1.500000\t0.250000\t\n");
    EXPECT_EQ(leave_one_out::grid_lines(folder.read(out + "data_pro_andy_MD_4.txt")),
              (std::array<std::string, 3>{"-3.140\t0.750\t0.333\t1.000\t\n", "0.000\t0.750\t0.333\t1.000\t\n",
                                          "3.140\t0.750\t0.333\t1.000\t\n"}));
    EXPECT_EQ(folder.read(out + "4_vazene_parametry_MD.txt"),
              weighted_header + "40.0000\t8.0000\t" + weighted_middle + "46.5000\t11.6250\t\n");
    const std::string data = "'C:\\donor_select\\output_data\\output_data_1\\data_pro_andy_MD_4.txt'";
    EXPECT_EQ(folder.read(out + "4_AND_krivky_graf_MD.GNU"),
              leave_one_out::plot_script_head + "plot " + data + " u 1:3 w steps title 'gauged catchments' lt 9\n" +
                  "replot " + data + " u 1:4 w steps title '' lt 9\n" + "replot " + data +
                  " u 1:2 w steps title 'ungauged catchment' lt -1 lw 2\n" +
                  "set out '4_AND_krivky_graf_MD.ps'\nset t post solid enhanced color\nreplot\nset out\nset t windows\n");
}

TEST(DonorRules, TheEfficiencyTableAloneAppliesNoRule) {
    const working_folder plain;
    const working_folder with_table;
    plain.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    with_table.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    with_table.write(efficiency_path, efficiency_table);

    const run_result expected = run_tool(plain);
    const run_result result = run_tool(with_table);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, expected.console);
    EXPECT_EQ(folder_contents(with_table.path("output_data")), folder_contents(plain.path("output_data")));
    // Without the rules 1's nearest catchment is 2, at 1.
    EXPECT_NE(result.console.find("\npocitam povodi: 1\nminimalni vzdalenost: 1.000000\n"), std::string::npos);
}

// With both thresholds -inf no rule looks at the efficiencies: the table is
// neither needed nor read, one console line says so, and max_darcu alone
// applies, as under thresholds below every efficiency of a table.
TEST(DonorRules, WithoutThresholdsTheEfficiencyTableIsNotRead) {
    const working_folder without_table;
    without_table.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    without_table.write(settings_path, "-inf\n-inf\n2\n");
    const run_result result = run_tool(without_table);
    EXPECT_EQ(result.status, 0);
    const std::string lines =
        "pravidla darcu (settings_darci.txt): min_ucinnost_darce -inf, min_ucinnost_cile -inf, max_darcu 2\n"
        "ucinnost kalibrace se nepouziva (obe meze jsou -inf): soubor ucinnost_kalibrace.txt se necte\n";
    EXPECT_TRUE(result.console.starts_with(console_of_tables + lines + "testovane n-tice")) << result.console;

    const working_folder below_every;
    below_every.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    below_every.write(settings_path, "-1e300\n-1e300\n2\n");
    below_every.write(efficiency_path, "1 0.9\n2 0.3\n3 0.8\n4 0.1\n5 0.7\n");
    EXPECT_EQ(run_tool(below_every).status, 0);
    EXPECT_EQ(folder_contents(without_table.path("output_data")), folder_contents(below_every.path("output_data")));

    // A table that is there is not read: its faults stop nothing.
    without_table.write(efficiency_path, "kod ucinnost\n");
    std::filesystem::remove_all(without_table.path("output_data"));
    EXPECT_EQ(run_tool(without_table).console, result.console);
}

// The lines of an appended result file whose target is in `kept`.
std::string lines_of_kept(const std::string& text, const std::set<std::string>& kept) {
    std::string lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start + 1);
        const std::string id = line.substr(0, line.find_first_of(".\t"));
        if (kept.contains(id)) lines += line;
    }
    return lines;
}

// On the example with raw descriptors (normalisation 1, so no catchment's
// values depend on the others), leaving every seventh catchment out of the
// donors gives every other target the donors, parameters and deviations it
// gets when those catchments are not in the tables at all: through the k-d
// index (Euclidean) and through the scan of every row (Canberra, CE).
TEST(DonorRules, AnIneligibleCatchmentIsAsIfItWereNotGaugedForTheOtherTargets) {
    namespace fs = std::filesystem;
    const struct {
        const char* settings;
        std::string tag;
    } cases[] = {{"1 2.0 1 2.0 1 0.9 0.2 1 0\n", "MD"}, {"4 2.0 1 1.5 2 0.5 0.3 1 0\n", "CE"}};
    for (const auto& [settings, tag] : cases) {
        SCOPED_TRACE(settings);
        const working_folder ruled;
        const working_folder reduced;
        for (const working_folder* folder : {&ruled, &reduced}) {
            fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder->root(),
                     fs::copy_options::recursive);
            folder->write("settings/settings_clus.txt", settings);
            folder->write("settings/settings_deskriptory.txt", "4 1\n");
        }
        std::string efficiency;
        std::set<std::string> kept;
        std::string parameter_rows;
        std::string descriptor_rows;
        const std::string parameters = ruled.read("input_data/parametry_modelu.txt");
        const std::string descriptors = ruled.read("input_data/nenorm_deskriptory_povodi.txt");
        for (std::size_t start = 0, end, row = 0; (end = parameters.find('\n', start)) != std::string::npos;
             start = end + 1, ++row) {
            const std::string id = parameters.substr(start, parameters.find('\t', start) - start);
            efficiency += id + (row % 7 == 3 ? "\t0.1\n" : "\t0.9\n");
            if (row % 7 == 3) continue;
            kept.insert(id);
            parameter_rows += parameters.substr(start, end - start + 1);
        }
        for (std::size_t start = 0, end; (end = descriptors.find('\n', start)) != std::string::npos; start = end + 1)
            if (kept.contains(descriptors.substr(start, descriptors.find('\t', start) - start)))
                descriptor_rows += descriptors.substr(start, end - start + 1);
        ruled.write(efficiency_path, efficiency);
        ruled.write(settings_path, "0.5 -inf 0\n");
        reduced.write("input_data/parametry_modelu.txt", parameter_rows);
        reduced.write("input_data/nenorm_deskriptory_povodi.txt", descriptor_rows);
        ASSERT_EQ(kept.size(), 102u);

        ASSERT_EQ(run_tool(ruled).status, 0);
        ASSERT_EQ(run_tool(reduced).status, 0);
        for (int k = 1; k <= 5; ++k) {
            const std::string out = "output_data/output_data_" + std::to_string(k) + "/";
            for (const std::string file : {"odchylky_pro_vsechna_ungage_povodi_", "pocet_povodi_"})
                EXPECT_EQ(lines_of_kept(ruled.read(out + file + tag + ".txt"), kept),
                          reduced.read(out + file + tag + ".txt"))
                    << out << file;
            EXPECT_EQ(ruled.read(out + "distance_" + tag + "_1.txt"), reduced.read(out + "distance_" + tag + "_1.txt"));
        }
    }
}

TEST(DonorRules, FaultsOfTheRulesStopAfterTheCrossCheckBeforeAnyResult) {
    const struct {
        const char* name;
        std::function<void(const working_folder&)> change;
        std::string message;
    } cases[] = {
        {"settings without the table", [](const working_folder& f) { std::filesystem::remove(f.path(efficiency_path)); },
         "soubor ucinnost_kalibrace.txt nenalezen: pravidla darcu (settings_darci.txt) potrebuji ucinnost kalibrace "
         "kazdeho pozorovaneho povodi\n"},
        {"a gauged catchment missing", [](const working_folder& f) { f.write(efficiency_path, "1 0.9\n2 0.3\n3 0.8\n5 1\n"); },
         "soubor ucinnost_kalibrace.txt: chybi povodi 4 (je v souboru parametry_modelu.txt)\n"},
        {"every gauged catchment missing, in one stop",
         [](const working_folder& f) { f.write(efficiency_path, "1 0.9\n3 0.8\n"); },
         "soubor ucinnost_kalibrace.txt: chybi povodi 2 (je v souboru parametry_modelu.txt); chybi celkem 3 povodi: 2 "
         "4 5\n"},
        {"an efficiency in percent",
         [](const working_folder& f) { f.write(efficiency_path, "1 0.9\n2 0.3\n3 80\n4 nan\n5 0.7\n"); },
         "soubor ucinnost_kalibrace.txt, radek 3: ucinnost povodi 3 '80' je vetsi nez 1; NSE i KGE jsou nejvyse 1 (neni "
         "tabulka v procentech?)\n"},
        {"a bad max_darcu", [](const working_folder& f) { f.write(settings_path, "0.5\n0.75\n2.0\n"); },
         "soubor settings_darci.txt, radek 3: hodnota c. 3 (max_darcu) '2.0' neni cele cislo od 0 (0 = bez omezeni)\n"},
        {"a folder for the settings", [](const working_folder& f) {
             std::filesystem::remove(f.path(settings_path));
             std::filesystem::create_directory(f.path(settings_path));
         },
         "soubor settings_darci.txt neni obycejny soubor\n"},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder);
        c.change(folder);
        const run_result result = run_tool(folder);
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.console, console_of_tables + c.message) << c.name;
        EXPECT_FALSE(folder.exists("output_data")) << c.name;
    }
}

}  // namespace
