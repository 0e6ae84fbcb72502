#pragma once

// A small working folder for the leave-one-out runs of both screening methods,
// and what a run of it must print and write, worked out by hand from the rules
// of the tool that docs/vyber_donoru.md states in "What a run does and prints" and
// "Results" (the distances under "settings/settings_clus.txt"): four catchments with two parameters and three descriptors, one
// combination of all three descriptors (taken in the order 2, 3, 1), raw
// descriptors (normalisation 1), Euclidean distance (Minkowski, p = 2, with
// the root) and a candidate factor of 1.5.
//
// The combination's values (x1, x2, x3) of the catchments:
//   11: ( 2.0, -0.5, -2.0)   12: the same as 11, so 11 and 12 lie at distance 0
//   13: ( 2.5,  0.0,  0.0)   a constant Andrews curve
//   14: (-1.0, -0.5, -1.5)
// Distances: 11-12 0, 11-13 sqrt(4.5), 11-14 sqrt(9.25), 13-14 sqrt(14.75).
// Candidates: 11 -> {12}, 12 -> {11}, 13 -> {11, 12}, 14 -> {11, 12, 13}.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/working_folder.h"

namespace leave_one_out {

// The parameter file: the second parameter of 14 is 0, so its deviation is
// infinite whenever its weighted value is not 0.
inline const std::string parameters = "11\t0.5\t10\n12\t0.7\t20\n13\t0.9\t30\n14\t1.1\t0\n";
// Descriptor columns 1, 2, 3 hold x3, x1, x2: the combination 2 3 1 gives (x1, x2, x3).
inline const std::string descriptors =
    "11\t-2\t2\t-0.5\n"
    "12\t-2\t2\t-0.5\n"
    "13\t0\t2.5\t0\n"
    "14\t-1.5\t-1\t-0.5\n";
inline const std::string settings_deskriptory = "3 1\n";
inline const std::string combinations = "2\t3\t1\n";

// The console lines before the first target, with deviation_limit and
// ce_limit both 0.5.
inline const std::string console_before_targets =
    "pocitam vsechna povodi\n"
    "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
    "X-nasobek: 1.50\t mezni vzdalenost: 0.500000\t mezni CE: 0.500\n"
    "typ pouzite metriky: 1\n"
    "reseni dle Minkowskeho metriky\n"
    "pocet povodi v souboru parametry_modelu.txt: 4\n"
    "pocet parametru modelu: 2\n"
    "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 4\n"
    "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 3\n"
    "testovane n-tice deskriptoru, kde n=3\n"
    "prave pocitam kombinaci deskriptoru: \n"
    "2\t3\t1\t\n";

using values = std::array<double, 3>;

// What the curve data file of a target is made of: the target's values, the
// values of every candidate (all of them take part in the common scaling)
// and the positions of the donors among the candidates.
struct curve_inputs {
    values target;
    std::vector<values> candidates;
    std::vector<int> donors;
};

// The curve data file as the rules give it (docs/vyber_donoru.md, "What a run does and
// prints" and "Results"), evaluated here on its own:
//   t_i: a running sum from -3.1714 adding 0.0314, 201 points;
//   f(t) = (x2 sin t + x3 cos t) + x1 / 2^0.5;
//   each curve shifted by its minimum (the search starting from 0), then all
//   divided by their common maximum (the search starting from 0);
//   each line t, the target curve and the donors' curves, each "%.3f\t".
inline std::string curve_data_text(const curve_inputs& inputs) {
    std::vector<double> grid;
    double running = -3.1714;
    for (int i = 0; i < 201; ++i) grid.push_back(running += 0.0314);

    std::vector<values> rows{inputs.target};
    rows.insert(rows.end(), inputs.candidates.begin(), inputs.candidates.end());
    std::vector<std::vector<double>> curves;
    for (const values& x : rows) {
        std::vector<double> curve;
        for (const double t : grid) curve.push_back((x[1] * std::sin(t) + x[2] * std::cos(t)) + x[0] / std::pow(2.0, 0.5));
        double lowest = 0.0;
        for (const double v : curve) lowest = v < lowest ? v : lowest;
        for (double& v : curve) v -= lowest;
        curves.push_back(curve);
    }
    double highest = 0.0;
    for (const auto& curve : curves)
        for (const double v : curve) highest = v > highest ? v : highest;
    for (auto& curve : curves)
        for (double& v : curve) v /= highest;

    std::string text;
    char field[64];
    for (int i = 0; i < 201; ++i) {
        std::vector<double> line{grid[i], curves[0][i]};
        for (const int j : inputs.donors) line.push_back(curves[j + 1][i]);
        for (const double v : line) {
            std::snprintf(field, sizeof field, "%.3f\t", v);
            text += field;
        }
        text += '\n';
    }
    return text;
}

// Everything one target of a branch prints and writes.
struct target_expectation {
    std::string id;
    std::string console;  // from its empty line to the branch's last line
    curve_inputs curves;
    std::array<std::string, 3> curve_lines;  // lines 1, 101 and 201 of its curve data file, worked out by hand
    std::string donor_count_line;
    std::string distance_file;
    std::string weighted_parameters_file;
    std::string deviation_line;
    std::string plot_script;
};

struct branch_expectation {
    std::string tag;           // "MD" or "CE"
    std::string settings_clus;
    std::vector<target_expectation> targets;
};

inline void write_inputs(const working_folder& folder, const branch_expectation& branch) {
    folder.write_inputs(branch.settings_clus, parameters, descriptors, settings_deskriptory, combinations);
}

inline std::string console_through(const branch_expectation& branch, std::size_t last_target) {
    std::string console = console_before_targets;
    for (std::size_t m = 0; m <= last_target; ++m) console += branch.targets[m].console;
    return console;
}

struct result_file {
    std::string name;  // relative to output_data
    bool appended;
    std::string bytes;  // what the target adds to it, or its whole content
};

// The result files of one target in the order in which its branch writes them.
inline std::vector<result_file> files_in_order(const branch_expectation& branch, const target_expectation& target) {
    const std::string folder = "output_data_1/";
    const std::string& tag = branch.tag;
    const result_file count{folder + "pocet_povodi_" + tag + ".txt", true, target.donor_count_line};
    const result_file distances{folder + "distance_" + tag + "_" + target.id + ".txt", false, target.distance_file};
    const result_file curves{folder + "data_pro_andy_" + tag + "_" + target.id + ".txt", false,
                             curve_data_text(target.curves)};
    const result_file weighted{folder + target.id + "_vazene_parametry_" + tag + ".txt", false,
                               target.weighted_parameters_file};
    const result_file deviations{folder + "odchylky_pro_vsechna_ungage_povodi_" + tag + ".txt", true,
                                 target.deviation_line};
    const result_file script{folder + target.id + "_AND_krivky_graf_" + tag + ".GNU", false, target.plot_script};
    if (tag == "MD") return {count, distances, curves, weighted, deviations, script};
    return {count, weighted, deviations, curves, distances, script};
}

// The files under output_data once the targets before `target` are done and
// the first `files_of_target` files of `target` are written.
inline std::map<std::string, std::string> files_written(const branch_expectation& branch, std::size_t target,
                                                        std::size_t files_of_target) {
    std::map<std::string, std::string> files;
    for (std::size_t m = 0; m <= target && m < branch.targets.size(); ++m) {
        const std::vector<result_file> in_order = files_in_order(branch, branch.targets[m]);
        const std::size_t count = m < target ? in_order.size() : files_of_target;
        for (std::size_t k = 0; k < count; ++k) {
            if (in_order[k].appended)
                files[in_order[k].name] += in_order[k].bytes;
            else
                files[in_order[k].name] = in_order[k].bytes;
        }
    }
    return files;
}

inline std::map<std::string, std::string> files_of_whole_run(const branch_expectation& branch) {
    return files_written(branch, branch.targets.size(), 0);
}

// The files under output_data are exactly the expected ones, byte for byte.
inline void expect_output_files(const working_folder& folder, const std::map<std::string, std::string>& expected) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : expected) names.push_back(name);
    EXPECT_EQ(folder.list("output_data"), names);
    for (const auto& [name, bytes] : expected)
        if (folder.exists("output_data/" + name)) {
            EXPECT_EQ(folder.read("output_data/" + name), bytes) << name;
        }
}

// The first seven lines of every plot script.
inline const std::string plot_script_head =
    "set grid\n"
    "set key samplen 1\n"
    "set key width 0.05\n"
    "set key height 0.5\n"
    "set key outside below\n"
    "set xrange [-3.14:3.14]\n"
    "set xtics 0.628000\n";

// Lines 1, 101 and 201 of a curve data file, or a note of its line count when
// it does not have 201 lines.
inline std::array<std::string, 3> grid_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    if (lines.size() != 201) return {std::to_string(lines.size()) + " lines", "", ""};
    return {lines[0], lines[100], lines[200]};
}

// A whole run of the folder: status 0, every console byte, every result file,
// and the hand-worked lines 1, 101 and 201 of each curve data file.
inline void expect_whole_run(const branch_expectation& branch) {
    const working_folder folder;
    write_inputs(folder, branch);
    const run_result result = run_tool(folder);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, console_through(branch, branch.targets.size() - 1));
    expect_output_files(folder, files_of_whole_run(branch));
    for (const target_expectation& target : branch.targets) {
        const std::string curve_file = "output_data/output_data_1/data_pro_andy_" + branch.tag + "_" + target.id + ".txt";
        if (folder.exists(curve_file)) {
            EXPECT_EQ(grid_lines(folder.read(curve_file)), target.curve_lines) << curve_file;
        }
    }
}

// A run of the folder in which one result file of the branch cannot be
// written: the file `blocked` (its position in the branch's order) of the
// first target for an appended file, of the last target otherwise. It is made
// a folder beforehand, so that it cannot be opened, or, for `full_disk`, a
// link to /dev/full, which opens but takes no byte (the failure shows only
// when the buffered bytes are flushed or the file is closed). The run stops
// with the message right after that target's console lines, and the files
// written before it are whole.
inline void expect_stop_at_blocked_file(const branch_expectation& branch, std::size_t blocked, bool full_disk = false) {
    const working_folder folder;
    write_inputs(folder, branch);
    const std::size_t last = branch.targets.size() - 1;
    const bool appended = files_in_order(branch, branch.targets[0])[blocked].appended;
    const std::size_t target = appended ? 0 : last;
    const std::string name = files_in_order(branch, branch.targets[target])[blocked].name;
    const std::filesystem::path path = folder.path("output_data/" + name);
    if (full_disk) {
        ASSERT_TRUE(std::filesystem::exists("/dev/full")) << "the test needs the device /dev/full";
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::create_symlink("/dev/full", path);
    } else {
        std::filesystem::create_directories(path);
    }

    const run_result result = run_tool(folder);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.console, console_through(branch, target) + "nelze zapsat soubor output_data/" + name + "\n");
    if (full_disk) std::filesystem::remove(path);
    expect_output_files(folder, files_written(branch, target, blocked));
}

}  // namespace leave_one_out
