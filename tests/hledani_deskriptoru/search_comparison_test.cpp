// The baselines and the bootstrap in hledani_deskriptoru beyond --vsechny
// (whose figures search_run_test.cpp holds against the evaluation's): the
// forward selection's steps, their intervals and shares, --jistota, and the
// same figures for any number of workers (docs/hledani_deskriptoru.md and "Baselines and the bootstrap").

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/geojson_check.h"
#include "support/program_run.h"
#include "support/working_folder.h"
#include "text_lines.h"

namespace {

namespace fs = std::filesystem;

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

void copy_example(const working_folder& folder) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
}

std::vector<std::string> lines_starting(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    for (const std::string& line : lines_of(text))
        if (line.starts_with(start)) lines.push_back(line);
    return lines;
}

const std::vector<std::string> forward = {"--postupne", "--max", "3", "--deskriptory", "1-6", "--souradnice", "2,3",
                                          "--prevzorkovani", "200"};

// Each step's set, run by vyber_donoru on its own and evaluated with the same
// resamples, has the interval that postupne.txt gives the step; the baselines
// are the evaluation's over the same targets. The bootstrap changes no step:
// without it the steps are the same, only without their shares.
TEST(SearchComparison, ForwardStepsHaveTheEvaluationsIntervals) {
    const working_folder folder;
    copy_example(folder);
    const program_run run = search(folder, forward);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> steps = lines_starting(run.out, "krok ");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].find("lepsi nez predchozi"), std::string::npos);
    const std::vector<std::string> table = lines_of(folder.read("output_data/hledani_MD/postupne.txt"));
    const std::string comparison = folder.read("output_data/hledani_MD/srovnani_postupne.txt");
    const std::string page = folder.read("output_data/hledani_MD/postupne.html");
    EXPECT_NE(page.find("<th>lepsi nez predchozi</th>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Srovnani se zakladnimi schematy</h2>"), std::string::npos);
    // The last step's targets on the page's maps and in the GeoJSON beside it.
    EXPECT_NE(page.find("<h2>Mapa cilovych povodi</h2>"), std::string::npos);
    EXPECT_NE(run.out.find("zapsano: output_data/hledani_MD/postupne_cile.geojson\n"), std::string::npos);
    EXPECT_EQ(geojson_faults(folder.read("output_data/hledani_MD/postupne_cile.geojson")), "");
    // The console and the page name the last step's set by its descriptors,
    // not by its number among the sets of its size.
    const std::string last = steps[2].substr(std::string("krok 3, n=3: ").size(), steps[2].find("  skore") - 13);
    EXPECT_NE(run.out.find("\nsrovnani se zakladnimi schematy na cilech sady " + last + " (interval skore"),
              std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsada " + last + " "), std::string::npos);
    EXPECT_NE(page.find("Nejlepsi kombinace (sada " + last + ")"), std::string::npos);
    const std::vector<std::string> plain = lines_starting(search(folder, {"--postupne", "--max", "3", "--deskriptory", "1-6"}).out, "krok ");
    ASSERT_EQ(plain.size(), 3u);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        std::string without = steps[k];
        if (const std::size_t share = without.find("; lepsi nez predchozi v "); share != std::string::npos)
            without.erase(share, without.find(";", share + 1) - share);
        EXPECT_EQ(without, plain[k]);
    }

    ASSERT_EQ(table.size(), 4u);
    const std::vector<std::string> header = fields_of(table[0]);
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    for (std::size_t k = 1; k <= 3; ++k) {
        const std::vector<std::string> step = fields_of(table[k]);
        std::string columns;
        for (std::size_t d = 1; d <= k; ++d) columns += step[column(("deskriptor_" + std::to_string(d)).c_str())] + " ";
        const working_folder own;
        copy_example(own);
        own.write("settings/settings_deskriptory.txt", std::to_string(k) + " 6\n");
        own.write("settings/kombinace_deskriptoru.txt", columns + "\n");
        ASSERT_EQ(run_tool(own).status, 0);
        const program_run evaluated =
            run_program(VYHODNOCENI_KOMBINACI_EXE, own.root(), {"--souradnice", "2,3", "--prevzorkovani", "200"});
        ASSERT_EQ(evaluated.status, 0) << evaluated.err;
        const std::vector<std::string> ranked = fields_of(lines_starting(own.read("output_data/vyhodnoceni_MD.txt"), "1\t").front());
        for (const char* name : {"skore", "skore_p05", "skore_p95", "median_p2"})
            EXPECT_EQ(step[column(name)], ranked[column(name) - 3 + k]) << "step " << k << " " << name;
        // podil_lepsi_1: rank 1 is the last step's set, the best.
        EXPECT_EQ(step[column("podil_lepsi_1")] == "nan", k == 3) << k;
        if (k < 3) continue;
        // The comparison's schemes: the best set (named by its number among
        // the sets of its size, 1 in its own list) and the baselines.
        std::vector<std::string> schemes = lines_of(comparison);
        std::vector<std::string> own_schemes = lines_of(own.read("output_data/vyhodnoceni_MD_srovnani.txt"));
        // The header, the best, four baselines and the sweep of 4 rules at
        // k = 1..20.
        ASSERT_EQ(schemes.size(), 86u);
        ASSERT_EQ(own_schemes.size(), 86u);
        EXPECT_EQ(schemes[1].substr(schemes[1].find('\t')), own_schemes[1].substr(own_schemes[1].find('\t')));
        schemes.erase(schemes.begin() + 1);
        own_schemes.erase(own_schemes.begin() + 1);
        EXPECT_EQ(schemes, own_schemes);
    }
}

// --jistota P refuses the first step whose share of resamples in which it
// beats the step before lies below P, and ends there saying so; the steps
// before it stand as they were.
TEST(SearchComparison, CertaintyStopsAtTheFirstStepBelowIt) {
    const working_folder folder;
    copy_example(folder);
    std::vector<std::string> arguments = forward;
    arguments[2] = "6";
    const program_run run = search(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> steps = lines_starting(run.out, "krok ");
    // The step (from the second) with the smallest share, the first of them.
    std::size_t refused = 0;
    std::string lowest;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const std::size_t at = steps[k].find("lepsi nez predchozi v ") + 22;
        const std::string share = steps[k].substr(at, 6);
        if (lowest.empty() || share < lowest) {
            lowest = share;
            refused = k;
        }
    }
    ASSERT_GT(refused, 0u) << run.out;
    char certainty[32];
    std::snprintf(certainty, sizeof certainty, "%g", std::stod(lowest) + 0.001);
    arguments.insert(arguments.end(), {"--jistota", certainty});
    const program_run sure = search(folder, arguments);
    ASSERT_EQ(sure.status, 0) << sure.err;
    const std::vector<std::string> taken = lines_starting(sure.out, "krok ");
    EXPECT_EQ(taken, std::vector<std::string>(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(refused)));
    EXPECT_NE(sure.out.find("konec: nova sada je lepsi nez predchozi jen v " + lowest + " prevzorkovani (< " +
                            certainty + ")\n"),
              std::string::npos)
        << sure.out;
    EXPECT_EQ(lines_of(folder.read("output_data/hledani_MD/postupne.txt")).size(), refused + 1);
}

// The draws depend on nothing but their number: one worker (taskset) writes
// what all of them write, and a second run the same again.
TEST(SearchComparison, SameFiguresOnOneWorkerAsOnAll) {
    const working_folder folder;
    copy_example(folder);
    const std::vector<std::vector<std::string>> runs = {
        {"--vsechny", "2", "--deskriptory", "1-6", "--souradnice", "2,3"},
        {"--postupne", "--max", "3", "--deskriptory", "1-6", "--souradnice", "2,3"},
    };
    for (const std::vector<std::string>& arguments : runs) {
        const program_run all = search(folder, arguments);
        ASSERT_EQ(all.status, 0) << all.err;
        const std::map<std::string, std::string> files = folder_contents(folder.path("output_data/hledani_MD"));
        EXPECT_EQ(search(folder, arguments).out, all.out);
        std::string command = "cd '" + folder.root().string() + "' && taskset -c 0 '" + HLEDANI_DESKRIPTORU_EXE + "'";
        for (const std::string& argument : arguments) command += " " + argument;
        ASSERT_EQ(run_command(command + " > one.txt 2> /dev/null"), 0);
        EXPECT_EQ(folder.read("one.txt"), all.out);
        EXPECT_TRUE(folder_contents(folder.path("output_data/hledani_MD")) == files) << arguments[0];
    }
}

}  // namespace
