#pragma once

// A small working folder for prenos_parametru, and what a transfer of it must
// print and write, worked out by hand from the rules docs/prenos_parametru.md states in
// "Parameters for ungauged catchments: prenos_parametru" (its parts "What it
// reads", "What it computes", "What it prints" and "Output files") and, for
// the per-catchment files, in "What a run does and prints" and "Results".
//
// Five gauged catchments with two parameters and three descriptors, three
// ungauged ones; normalisation 2 (x / max of the gauged column: 10, 4 and 2),
// Euclidean distance, candidates within twice the nearest distance, MD limit
// 0.3, CE limit 0.9. The list holds the combinations 1 2 3 and 2 3 1; the
// transfer applies the second, so (x1, x2, x3) = (col2 / 4, col3 / 2, col1 / 10):
//   gauged 1: (0.5, 0.5, 0.25)   2: (0.75, 0.5, 0)   3: (0.5, 0, 0)   4: (1, 1, 1)   5: (0.25, 1, 0.5)
//   ungauged 30: (0.5, 0.5, 0)
//            7: (1.25, 0, 0), its col2 5 beyond the gauged maximum: scaled by
//               the gauged 4, not by its own file's 5 (which would move 30 too)
//           25: (0.25, 0.5, nan)
// Distances of 30: 1 and 2 at 0.25, 3 at 0.5 = 2 x 0.25, a candidate (the
// limit itself counts), 4 and 5 beyond. Of 7: 2 sqrt(0.5) = 0.707107, 3 0.75,
// 1 sqrt(0.875) = 0.935414 (within 1.414214), 4 and 5 beyond. 25: every
// distance NaN, so the smallest stays infinite and there is no candidate.

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "end_to_end/leave_one_out_fixture.h"
#include "support/program_run.h"
#include "support/working_folder.h"

namespace transfer_fixture {

// Parameters: large, small and negative, so that "%.6g" shows its forms.
inline const std::string parameters =
    "1\t350\t0.5\n"
    "2\t1234567\t0.0001\n"
    "3\t-2.5\t1e-05\n"
    "4\t100\t2\n"
    "5\t0.001234565\t3\n";
inline const std::string descriptors =
    "1\t2.5\t2\t1\n"
    "2\t0\t3\t1\n"
    "3\t0\t2\t0\n"
    "4\t10\t4\t2\n"
    "5\t5\t1\t2\n";
inline const std::string ungauged =
    "30\t0\t2\t1\n"
    "7\t0\t5\t0\n"
    "25\tnan\t1\t1\n";
inline const std::string settings_deskriptory = "3 2\n";
inline const std::string combinations = "1\t2\t3\n2\t3\t1\n";
inline const std::string md_settings = "1 2.0 1 2.0 1 0.9 0.3 1 0\n";
inline const std::string ce_settings = "1 2.0 1 2.0 2 0.9 0.3 1 0\n";

inline program_run run_transfer_tool(const std::filesystem::path& cwd, const std::vector<std::string>& arguments) {
    return run_program(PRENOS_PARAMETRU_EXE, cwd, arguments);
}

inline const std::string ungauged_path = "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt";

inline void write_inputs(const working_folder& folder, const std::string& settings) {
    folder.write_inputs(settings, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(ungauged_path, ungauged);
}

// The lines vyber_donoru prints for the same folder before its first
// combination (docs/vyber_donoru.md, "What a run does and prints", steps 1, 2 and 4).
inline const std::string shared_console =
    "pocitam vsechna povodi\n"
    "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
    "X-nasobek: 2.00\t mezni vzdalenost: 0.300000\t mezni CE: 0.900\n"
    "typ pouzite metriky: 1\n"
    "reseni dle Minkowskeho metriky\n"
    "pocet povodi v souboru parametry_modelu.txt: 5\n"
    "pocet parametru modelu: 2\n"
    "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 5\n"
    "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 3\n"
    "testovane n-tice deskriptoru, kde n=3\n";

inline const std::string combination_console =
    "prenos parametru kombinaci deskriptoru c. 2: 2 3 1\n"
    "pocet nepozorovanych povodi v souboru nenorm_deskriptory_nepozorovanych_povodi.txt: 3\n"
    "\n";

// The closing lines of a transfer with the combination 2.
inline std::string summary_console(const std::string& tag, int without_donors, int without_parameters) {
    const std::string folder = "output_data/prenos_" + tag + "_kombinace_2";
    return "\npovodi bez daru: " + std::to_string(without_donors) +
           " z 3\npovodi bez parametru: " + std::to_string(without_parameters) + " z 3\nzapsano: " + folder +
           "/parametry_nepozorovanych_povodi_" + tag + ".txt\nzapsano: " + folder + "/rozpeti_parametru_" + tag +
           ".txt\nzapsano: 9 souboru povodi ve slozce " + folder + " (distance_" + tag + "_<id>.txt, data_pro_andy_" +
           tag + "_<id>.txt, <id>_AND_krivky_graf_" + tag + ".GNU)\n";
}

// The values of the catchments in the combination's order, for the curves.
inline const leave_one_out::values gauged_1{0.5, 0.5, 0.25};
inline const leave_one_out::values gauged_2{0.75, 0.5, 0.0};
inline const leave_one_out::values gauged_3{0.5, 0.0, 0.0};
inline const leave_one_out::values ungauged_30{0.5, 0.5, 0.0};
inline const leave_one_out::values ungauged_7{1.25, 0.0, 0.0};
inline const leave_one_out::values ungauged_25{0.25, 0.5, std::numeric_limits<double>::quiet_NaN()};

// What one ungauged catchment writes besides its table lines.
struct catchment_files {
    std::string id;
    std::string distance_file;
    leave_one_out::curve_inputs curves;      // its curve data file, from the rules
    std::array<std::string, 3> curve_lines;  // lines 1, 101 and 201 of it, worked out by hand
};

struct transfer_expectation {
    std::string tag;
    std::string settings;
    std::vector<std::string> arguments;
    std::string console;
    std::string parameter_table;
    std::string range_table;
    std::vector<catchment_files> catchments;
};

// The plot script of a catchment with `columns` curves behind its own, as the
// leave-one-out scripts are (docs/vyber_donoru.md, "Results"), its data in the transfer's folder.
inline std::string plot_script(const std::string& tag, const std::string& id, int columns) {
    const std::string data =
        "'C:\\donor_select\\output_data\\prenos_" + tag + "_kombinace_2\\data_pro_andy_" + tag + "_" + id + ".txt'";
    std::string script = leave_one_out::plot_script_head;
    for (int k = 3; k < columns + 3; ++k)
        script += (k == 3 ? "plot " : "replot ") + data + " u 1:" + std::to_string(k) + " w steps title '" +
                  (k == 3 ? "gauged catchments" : "") + "' lt 9\n";
    script += (columns == 0 ? "plot " : "replot ") + data + " u 1:2 w steps title 'ungauged catchment' lt -1 lw 2\n";
    return script + "set out '" + id + "_AND_krivky_graf_" + tag +
           ".ps'\nset t post solid enhanced color\nreplot\nset out\nset t windows\n";
}

// Every file of the transfer's folder, byte for byte, and nothing else.
inline void expect_transfer_folder(const working_folder& folder, const transfer_expectation& expected) {
    const std::string& tag = expected.tag;
    const std::string base = "output_data/prenos_" + tag + "_kombinace_2/";
    std::map<std::string, std::string> files{
        {"parametry_nepozorovanych_povodi_" + tag + ".txt", expected.parameter_table},
        {"rozpeti_parametru_" + tag + ".txt", expected.range_table}};
    for (const catchment_files& catchment : expected.catchments) {
        const int columns = static_cast<int>(catchment.curves.donors.size());
        files["distance_" + tag + "_" + catchment.id + ".txt"] = catchment.distance_file;
        files["data_pro_andy_" + tag + "_" + catchment.id + ".txt"] = leave_one_out::curve_data_text(catchment.curves);
        files[catchment.id + "_AND_krivky_graf_" + tag + ".GNU"] = plot_script(tag, catchment.id, columns);
    }
    // The record beside the tables (docs/prenos_parametru.md, "Output files"); its lines are
    // checked where the command line is known (transfer_answers_test).
    const std::string record = "parametry_nepozorovanych_povodi_" + tag + "_zaznam.txt";
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    names.insert(std::upper_bound(names.begin(), names.end(), record), record);
    ASSERT_EQ(folder.list(base), names);
    EXPECT_TRUE(folder.read(base + record).starts_with("nastroj\tprenos_parametru "));
    for (const auto& [name, bytes] : files) EXPECT_EQ(folder.read(base + name), bytes) << name;
    for (const catchment_files& catchment : expected.catchments) {
        const std::string curve_file = base + "data_pro_andy_" + tag + "_" + catchment.id + ".txt";
        EXPECT_EQ(leave_one_out::grid_lines(folder.read(curve_file)), catchment.curve_lines) << curve_file;
    }
}

}  // namespace transfer_fixture
