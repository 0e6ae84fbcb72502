// prenos_parametru from end to end on the small fixture (transfer_fixture.h):
// every console byte and every file of the transfer, for MD, for CE, with the
// fallback to the candidates, and the ways of naming the combination and the
// working folder. Expectations follow docs/prenos_parametru.md.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "end_to_end/transfer_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace transfer_fixture;

// MD, limit 0.3. Curves of 30's pass, before the common scaling: 30 shifted
// to 0.5 + 0.5 sin t; 1 shifted by its minimum 0.353553 - 0.559017 to
// 0.559017 + 0.5 sin t + 0.25 cos t, whose top 1.118034 is the common
// maximum; 2 (0.530330 + 0.5 sin t) and 3 (0.353553) stay, being >= 0.
// Largest deviations from 30, over 1.118034: 1 (0.059017 + 0.25 cos t, at
// t = 0) 0.276390, 2 (a constant 0.030330) 0.027129: donors; 3 (at t = pi/2,
// 0.646447) 0.578215: not. Weights 1/0.25 = 4 each: p1 = (4 x 350 + 4 x
// 1234567) / 8 = 617458.5, which "%.6g" ties to the even 617458; p2 = 0.25005.
// 7's curve is the constant 0.883883; its deviations 0.790591 (1), 0.763462
// (2) and 0.474355 (3) all exceed 0.3: no donor, nan.
const std::string md_console_catchments =
    "povodi 30: minimalni vzdalenost 0.250000, pocet daru 2\n"
    "povodi 7: minimalni vzdalenost 0.707107, pocet daru 0, zdroj zadne\n"
    "povodi 25: minimalni vzdalenost inf, pocet daru 0, zdroj zadne\n";

const std::array<std::string, 3> constant_7_lines{"-3.140\t0.791\t\n", "0.000\t0.791\t\n", "3.140\t0.791\t\n"};
const catchment_files nan_25{"25", "", {ungauged_25, {}, {}}, {"-3.140\tnan\t\n", "0.000\tnan\t\n", "3.140\tnan\t\n"}};

const transfer_expectation& md() {
    static const transfer_expectation expected{
        "MD",
        md_settings,
        {"--kombinace", "2"},
        shared_console + combination_console + md_console_catchments + summary_console("MD", 2, 2),
        "ID\tpocet_daru\tzdroj\tp1\tp2\n"
        "30\t2\tdarci\t617458\t0.25005\n"
        "7\t0\tzadne\tnan\tnan\n"
        "25\t0\tzadne\tnan\tnan\n",
        "ID\tmin_p1\tmax_p1\tmin_p2\tmax_p2\n"
        "30\t350\t1.23457e+06\t0.0001\t0.5\n"
        "7\tnan\tnan\tnan\tnan\n"
        "25\tnan\tnan\tnan\tnan\n",
        {{"30",
          "1.000000\t0.250000\t0.276390\t\n2.000000\t0.250000\t0.027129\t\n",
          {ungauged_30, {gauged_1, gauged_2, gauged_3}, {0, 1}},
          {"-3.140\t0.447\t0.276\t0.474\t\n", "0.000\t0.447\t0.724\t0.474\t\n", "3.140\t0.448\t0.277\t0.475\t\n"}},
         {"7", "", {ungauged_7, {gauged_1, gauged_2, gauged_3}, {}}, constant_7_lines},
         nan_25}};
    return expected;
}

// CE, limit 0.9, on 30's curves above: 1 - (squared deviations) / (squared
// deviations of 30's curve from its mean, about 201 x 0.1): 1 0.720837,
// 2 0.992608 (a constant deviation 0.027129), 3 -0.172343; only 2 is a donor
// and gives its own parameters. 7's curve is constant: no CE, no donor.
const transfer_expectation& ce() {
    static const transfer_expectation expected{
        "CE",
        ce_settings,
        {"--kombinace=2"},
        shared_console + combination_console +
            "povodi 30: minimalni vzdalenost 0.250000, pocet daru 1\n"
            "povodi 7: minimalni vzdalenost 0.707107, pocet daru 0, zdroj zadne\n"
            "povodi 25: minimalni vzdalenost inf, pocet daru 0, zdroj zadne\n" +
            summary_console("CE", 2, 2),
        "ID\tpocet_daru\tzdroj\tp1\tp2\n"
        "30\t1\tdarci\t1.23457e+06\t0.0001\n"
        "7\t0\tzadne\tnan\tnan\n"
        "25\t0\tzadne\tnan\tnan\n",
        "ID\tmin_p1\tmax_p1\tmin_p2\tmax_p2\n"
        "30\t1.23457e+06\t1.23457e+06\t0.0001\t0.0001\n"
        "7\tnan\tnan\tnan\tnan\n"
        "25\tnan\tnan\tnan\tnan\n",
        {{"30",
          "2.000000\t0.250000\t0.992608\t\n",
          {ungauged_30, {gauged_1, gauged_2, gauged_3}, {1}},
          {"-3.140\t0.447\t0.474\t\n", "0.000\t0.447\t0.474\t\n", "3.140\t0.448\t0.475\t\n"}},
         {"7", "", {ungauged_7, {gauged_1, gauged_2, gauged_3}, {}}, constant_7_lines},
         nan_25}};
    return expected;
}

// MD with --nahradni-darci: 7 takes every candidate, weights 1/sqrt(0.875),
// 1/sqrt(0.5) and 1/0.75 in pool order: p1 = 457558.02, p2 = 0.14009285; its
// range spans the three catchments' parameters. 25 has no candidate: nan.
const transfer_expectation& md_fallback() {
    static const transfer_expectation expected = [] {
        transfer_expectation e = md();
        e.arguments = {"--nahradni-darci", "--kombinace", "2"};
        e.console = shared_console + combination_console +
                    "povodi 30: minimalni vzdalenost 0.250000, pocet daru 2\n"
                    "povodi 7: minimalni vzdalenost 0.707107, pocet daru 0, zdroj kandidati\n"
                    "povodi 25: minimalni vzdalenost inf, pocet daru 0, zdroj zadne\n" +
                    summary_console("MD", 2, 1);
        e.parameter_table =
            "ID\tpocet_daru\tzdroj\tp1\tp2\n"
            "30\t2\tdarci\t617458\t0.25005\n"
            "7\t0\tkandidati\t457558\t0.140093\n"
            "25\t0\tzadne\tnan\tnan\n";
        e.range_table =
            "ID\tmin_p1\tmax_p1\tmin_p2\tmax_p2\n"
            "30\t350\t1.23457e+06\t0.0001\t0.5\n"
            "7\t-2.5\t1.23457e+06\t1e-05\t0.5\n"
            "25\tnan\tnan\tnan\tnan\n";
        e.catchments[1] = {"7",
                           "1.000000\t0.935414\t0.790591\t\n2.000000\t0.707107\t0.763462\t\n"
                           "3.000000\t0.750000\t0.474355\t\n",
                           {ungauged_7, {gauged_1, gauged_2, gauged_3}, {0, 1, 2}},
                           {"-3.140\t0.791\t0.276\t0.474\t0.316\t\n", "0.000\t0.791\t0.724\t0.474\t0.316\t\n",
                            "3.140\t0.791\t0.277\t0.475\t0.316\t\n"}};
        return e;
    }();
    return expected;
}

void expect_run(const transfer_expectation& expected) {
    const working_folder folder;
    write_inputs(folder, expected.settings);
    const program_run run = run_transfer_tool(folder.root(), expected.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected.console);
    expect_transfer_folder(folder, expected);
}

TEST(PrenosRun, MdTransfersFromTheDonorsAndLeavesTheOthersNan) { expect_run(md()); }

TEST(PrenosRun, CeTransfersFromTheDonorsAndLeavesTheOthersNan) { expect_run(ce()); }

TEST(PrenosRun, FallbackGivesACatchmentWithoutDonorsTheMeanOfItsCandidates) { expect_run(md_fallback()); }

// Other ways to the same transfer as md(): its console may gain or change a
// line, its folder is exactly md()'s.
struct variant {
    const char* name;
    std::function<void(const working_folder&)> prepare;
    std::function<std::vector<std::string>(const working_folder&)> arguments;
    bool run_from_parent;  // run outside the working folder
    std::string console;
};

void PrintTo(const variant& v, std::ostream* out) { *out << v.name; }

const std::string ranking_header =
    "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tdeskriptor_3\tpovodi\tbez_daru\tskore\tmedian_p1\n";

const variant variants[] = {
    // Without --kombinace the first ranked combination of the evaluation, and
    // a file left by an earlier transfer is gone.
    {"FromTheEvaluation",
     [](const working_folder& f) {
         f.write("output_data/vyhodnoceni_MD.txt",
                 ranking_header + "1\t2\t2\t3\t1\t5\t0\t12.5000\t3.0000\n2\t1\t1\t2\t3\t5\t1\t20.0000\t1.0000\n");
         f.write("output_data/prenos_MD_kombinace_2/distance_MD_99.txt", "99.000000\t0.100000\t0.010000\t\n");
     },
     [](const working_folder&) { return std::vector<std::string>{}; }, false,
     shared_console + "kombinace podle souboru output_data/vyhodnoceni_MD.txt: poradi 1, kombinace c. 2\n" +
         combination_console + md_console_catchments + summary_console("MD", 2, 2)},
    // The combination whose poradi is 1, not the first data line (a ranking
    // sorted otherwise, by hand or by a spreadsheet).
    {"FromTheLineRankedFirstWhereverItStands",
     [](const working_folder& f) {
         f.write("output_data/vyhodnoceni_MD.txt",
                 ranking_header + "2\t1\t1\t2\t3\t5\t1\t20.0000\t1.0000\n1\t2\t2\t3\t1\t5\t0\t12.5000\t3.0000\n");
     },
     [](const working_folder&) { return std::vector<std::string>{}; }, false,
     shared_console + "kombinace podle souboru output_data/vyhodnoceni_MD.txt: poradi 1, kombinace c. 2\n" +
         combination_console + md_console_catchments + summary_console("MD", 2, 2)},
    {"InTheGivenWorkingFolder", [](const working_folder&) {},
     [](const working_folder& f) {
         return std::vector<std::string>{"--pracovni-slozka", f.root().filename().string(), "--kombinace", "2"};
     },
     true, md().console},
    // The scope does not apply: every ungauged catchment is computed, and a
    // target count above the number of catchments is no fault.
    {"WhateverTheScope",
     [](const working_folder& f) { f.write("settings/settings_clus.txt", "1 2.0 1 2.0 1 0.9 0.3 2 99\n"); },
     [](const working_folder&) {
         return std::vector<std::string>{"--kombinace", "2"};
     },
     false, "pocitam pouze 99 povodi\n" + md().console.substr(md().console.find('\n') + 1)},
};

class PrenosVariant : public testing::TestWithParam<variant> {};

TEST_P(PrenosVariant, WritesTheSameFolder) {
    const variant& v = GetParam();
    const working_folder folder;
    write_inputs(folder, md_settings);
    v.prepare(folder);
    const fs::path cwd = v.run_from_parent ? folder.root().parent_path() : folder.root();
    const program_run run = run_transfer_tool(cwd, v.arguments(folder));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, v.console);
    expect_transfer_folder(folder, md());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrenosVariant, testing::ValuesIn(variants),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PrenosRun, HelpPrintsTheUsageAndReadsNothing) {
    const working_folder folder;
    const program_run run = run_transfer_tool(folder.root(), {"--kombinace", "3", "-h"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("pouziti: prenos_parametru [volby]\n")) << run.out;
    EXPECT_NE(run.out.find("--nahradni-darci"), std::string::npos);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(folder.exists("output_data"));
}

// --znacka (docs/prenos_parametru.md, "Running it"): the folder's name ends in the tag, and
// without --kombinace the ranking read is the evaluation's of the same tag,
// here ranking combination 2 first where the untagged one ranks 1.
TEST(PrenosRun, TagNamesTheFolderAndPicksTheRankingOfTheSameTag) {
    const working_folder folder;
    write_inputs(folder, md_settings);
    folder.write("output_data/vyhodnoceni_MD.txt", ranking_header + "1\t1\t1\t2\t3\t5\t1\t20.0000\t1.0000\n");
    folder.write("output_data/vyhodnoceni_MD_t1.txt", ranking_header + "1\t2\t2\t3\t1\t5\t0\t12.5000\t3.0000\n");
    const program_run run = run_transfer_tool(folder.root(), {"--znacka", "t1"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string summary = summary_console("MD", 2, 2);
    for (std::size_t at = 0; (at = summary.find("prenos_MD_kombinace_2", at)) != std::string::npos; at += 24)
        summary.replace(at, 21, "prenos_MD_kombinace_2_t1");
    EXPECT_EQ(run.out, shared_console + "kombinace podle souboru output_data/vyhodnoceni_MD_t1.txt: poradi 1, kombinace c. 2\n" +
                           combination_console + md_console_catchments + summary);
    const std::string base = "output_data/prenos_MD_kombinace_2_t1/";
    EXPECT_EQ(folder.read(base + "parametry_nepozorovanych_povodi_MD.txt"), md().parameter_table);
    EXPECT_EQ(folder.read(base + "rozpeti_parametru_MD.txt"), md().range_table);
    EXPECT_TRUE(folder.read(base + "parametry_nepozorovanych_povodi_MD_zaznam.txt")
                    .find("\nprikaz\tprenos_parametru --znacka t1\n") != std::string::npos);
    EXPECT_NE(folder.read(base + "parametry_nepozorovanych_povodi_MD_zaznam.txt")
                  .find("\nvstup\toutput_data/vyhodnoceni_MD_t1.txt\t"),
              std::string::npos);
    EXPECT_FALSE(folder.exists("output_data/prenos_MD_kombinace_2"));
    EXPECT_FALSE(folder.exists("output_data/prenos_MD_kombinace_1"));

    // A tag without its evaluation stops, naming the ranking it looked for.
    const program_run other = run_transfer_tool(folder.root(), {"--znacka", "t2"});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("output_data/vyhodnoceni_MD_t2.txt"), std::string::npos) << other.err;
    // A tag that would leave output_data/ stops before anything is read.
    const program_run refused = run_transfer_tool(folder.root(), {"--znacka", "../x"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "volba --znacka: '../x' neni platna znacka: jen pismena, cislice, - a _, nejvyse 40 znaku "
                           "(napoveda: prenos_parametru --help)\n");
}

}  // namespace
