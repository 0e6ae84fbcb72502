// The transfer and vyber_donoru from end to end: with raw descriptors
// (normalisation 1), a gauged catchment X of the example moved out of both
// gauged tables into the ungauged table gets from prenos_parametru, in every
// combination, the donor list, the curve data and the plot script that the
// leave-one-out run writes for X, and the same parameters (docs/prenos_parametru.md,
// "What it
// computes"). The parameters are written "%.4f" by the one and "%.6g" by the
// other, so they are compared as far as both texts pin the value down.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "end_to_end/transfer_fixture.h"
#include "prenos_parametru/parameter_text.h"

namespace {

namespace fs = std::filesystem;

constexpr int combination_count = 5;

void copy_example_with_raw_descriptors(const working_folder& folder) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
    folder.write("settings/settings_deskriptory.txt", "4 1\n");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// Moves X's lines out of both gauged tables into the ungauged table.
void hold_out(const working_folder& folder, const std::string& id) {
    std::string ungauged;
    for (const char* table : {"input_data/parametry_modelu.txt", "input_data/nenorm_deskriptory_povodi.txt"}) {
        std::string kept;
        for (const std::string& line : lines_of(folder.read(table))) {
            if (line.substr(0, line.find('\t')) != id)
                kept += line + '\n';
            else if (std::string(table).find("deskriptory") != std::string::npos)
                ungauged = line + '\n';
        }
        folder.write(table, kept);
    }
    folder.write(transfer_fixture::ungauged_path, ungauged);
}

// X's donor count in combination k as the leave-one-out console gives it.
int console_donor_count(const std::string& console, int k, const std::string& id) {
    std::size_t at = 0;
    for (int c = 0; c < k; ++c) at = console.find("prave pocitam kombinaci deskriptoru: \n", at + 1);
    at = console.find("\npocitam povodi: " + id + "\n", at);
    const std::string marker = "pocet povodi s max odchylkou 0.200000\t: ";
    at = console.find(marker, at) + marker.size();
    return std::stoi(console.substr(at, console.find('\n', at) - at));
}

std::string general_text(double value) {
    std::string text;
    append_parameter(text, value);
    return text;
}

// The exact value lies within half a unit of the last place of both texts:
// the sixth significant digit of "%.6g" and the fourth decimal of "%.4f".
// The two ranges must meet; and where every value of one range has the same
// text in the other format, that text must be the other file's.
void expect_same_parameter(const std::string& general, const std::string& fixed) {
    if (general == "nan") {
        EXPECT_TRUE(fixed == "nan" || fixed == "-nan") << fixed;
        return;
    }
    const double g = std::strtod(general.c_str(), nullptr);
    const double f = std::strtod(fixed.c_str(), nullptr);
    const double g_half = g == 0.0 ? 0.0 : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(g))) - 5);
    const double f_half = 0.00005;
    const double slack = 1e-12 * (std::fabs(g) + 1.0);
    EXPECT_LE(std::fabs(g - f), g_half + f_half + slack) << general << " " << fixed;
    if (fixed_text(g - g_half - slack, 4) == fixed_text(g + g_half + slack, 4)) {
        EXPECT_EQ(fixed, fixed_text(g, 4)) << general;
    }
    if (general_text(f - f_half - slack) == general_text(f + f_half + slack)) {
        EXPECT_EQ(general, general_text(f)) << fixed;
    }
}

// The plot script names its data file in its folder.
std::string in_transfer_folder(std::string script, int k) {
    const std::string from = "output_data\\output_data_" + std::to_string(k) + "\\";
    const std::string to = "output_data\\prenos_MD_kombinace_" + std::to_string(k) + "\\";
    for (std::size_t at; (at = script.find(from)) != std::string::npos;) script.replace(at, from.size(), to);
    return script;
}

// The first catchment, the last, and those without donors in some
// combination (66 in 3 and 4, 5672 in 5): nan parameters compared too.
class PrenosEndToEnd : public testing::TestWithParam<const char*> {};

TEST_P(PrenosEndToEnd, HeldOutCatchmentGetsWhatLeaveOneOutGivesIt) {
    const std::string id = GetParam();
    const working_folder gauged;
    copy_example_with_raw_descriptors(gauged);
    const run_result left_out = run_tool(gauged);
    ASSERT_EQ(left_out.status, 0) << left_out.console;

    const working_folder held;
    copy_example_with_raw_descriptors(held);
    hold_out(held, id);
    for (int k = 1; k <= combination_count; ++k) {
        SCOPED_TRACE("combination " + std::to_string(k));
        const program_run transfer =
            transfer_fixture::run_transfer_tool(held.root(), {"--kombinace", std::to_string(k)});
        ASSERT_EQ(transfer.status, 0) << transfer.err;
        const std::string loo = "output_data/output_data_" + std::to_string(k) + "/";
        const std::string moved = "output_data/prenos_MD_kombinace_" + std::to_string(k) + "/";
        EXPECT_EQ(held.read(moved + "distance_MD_" + id + ".txt"), gauged.read(loo + "distance_MD_" + id + ".txt"));
        EXPECT_EQ(held.read(moved + "data_pro_andy_MD_" + id + ".txt"),
                  gauged.read(loo + "data_pro_andy_MD_" + id + ".txt"));
        EXPECT_EQ(held.read(moved + id + "_AND_krivky_graf_MD.GNU"),
                  in_transfer_folder(gauged.read(loo + id + "_AND_krivky_graf_MD.GNU"), k));

        const std::vector<std::string> row =
            fields_of(lines_of(held.read(moved + "parametry_nepozorovanych_povodi_MD.txt"))[1]);
        const std::vector<std::string> weighted =
            fields_of(lines_of(gauged.read(loo + id + "_vazene_parametry_MD.txt"))[3]);
        ASSERT_EQ(row.size(), 3 + weighted.size());
        const int donors = console_donor_count(left_out.console, k, id);
        EXPECT_EQ(row[0], id);
        EXPECT_EQ(row[1], std::to_string(donors));
        EXPECT_EQ(row[2], donors > 0 ? "darci" : "zadne");
        for (std::size_t p = 0; p < weighted.size(); ++p) expect_same_parameter(row[3 + p], weighted[p]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrenosEndToEnd, testing::Values("1", "66", "5672", "5745"));

// With one worker (taskset -c 0) the transfer of the example prints and
// writes what it does with every processor, with its intervals too; and
// the intervals' leave-one-out pass, whose pool holds every curve, leaves the
// transfer's own files as they are without it.
TEST(PrenosWorkers, OneWorkerWritesWhatManyWrite) {
    std::map<std::string, std::string> plain_files;
    for (const bool intervals : {false, true}) {
        SCOPED_TRACE(intervals ? "--interval" : "without --interval");
        std::vector<std::string> arguments{"--kombinace", "4"};
        if (intervals) arguments.push_back("--interval");
        const working_folder one;
        const working_folder many;
        for (const working_folder* folder : {&one, &many})
            fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder->root(),
                     fs::copy_options::recursive);
        std::vector<std::string> pinned{"-c", "0", PRENOS_PARAMETRU_EXE};
        pinned.insert(pinned.end(), arguments.begin(), arguments.end());
        const program_run sequential = run_program("/usr/bin/taskset", one.root(), pinned);
        const program_run parallel = transfer_fixture::run_transfer_tool(many.root(), arguments);
        ASSERT_EQ(sequential.status, 0) << sequential.err;
        EXPECT_EQ(parallel.status, 0);
        EXPECT_EQ(parallel.out, sequential.out);
        std::map<std::string, std::string> files = folder_contents(many.path("output_data"));
        EXPECT_EQ(files, folder_contents(one.path("output_data")));
        EXPECT_EQ(files.size(), (intervals ? 4u : 2u) + 1u + 3u * 10u);  // the tables, the record, per catchment
        if (!intervals) {
            plain_files = files;
            continue;
        }
        EXPECT_EQ(files.erase("prenos_MD_kombinace_4/intervaly_parametru_MD.txt"), 1u);
        EXPECT_EQ(files.erase("prenos_MD_kombinace_4/vzdalenost_od_pozorovanych_MD.txt"), 1u);
        // The records differ in their command line.
        const std::string record = "prenos_MD_kombinace_4/parametry_nepozorovanych_povodi_MD_zaznam.txt";
        EXPECT_NE(files.at(record), plain_files.at(record));
        files.erase(record);
        plain_files.erase(record);
        EXPECT_EQ(files, plain_files);
    }
}

}  // namespace
