// The second example working folder, with header lines and the donor rules,
// runs as the README's five steps and its own README say.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

// The rules of settings_darci.txt (0.6 0.6 5), and the 17 of the 119 gauged
// catchments whose NSE in ucinnost_kalibrace.txt is below 0.6 (counted by
// hand: awk '$2 < 0.6' gives IDs 12 13 18 32 33 42 46 47 54 89 96 97 104 5499
// 5672 5734 5745), docs/working_folder.md, "Calibration quality and the number of donors".
const std::string rule_lines =
    "pravidla darcu (settings_darci.txt): min_ucinnost_darce 0.6, min_ucinnost_cile 0.6, max_darcu 5\n"
    "ucinnost kalibrace: 17 z 119 povodi pod min_ucinnost_darce (nikdy darci), 17 pod min_ucinnost_cile (mimo "
    "skore)\n";

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) result.push_back(field);
    return result;
}

TEST(ExampleWithRules, RunsWithTheRulesAndTheReportsNameDescriptorsAndParameters) {
    const working_folder folder;
    std::filesystem::copy(std::filesystem::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england_pravidla",
                          folder.root(), std::filesystem::copy_options::recursive);

    // The rule lines right after the cross-check, before the combinations.
    const program_run run = run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("pocet povodi v souboru nenorm_deskriptory_povodi.txt: 119\n"
                           "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 16\n" +
                           rule_lines + "testovane n-tice deskriptoru, kde n=4\n"),
              std::string::npos)
        << run.out.substr(0, 1200);
    EXPECT_EQ(folder.list("output_data/output_data_5").size(), 2u + 4u * 119u);

    const program_run evaluation = run_program(VYHODNOCENI_KOMBINACI_EXE, folder.root(), {"--souradnice", "lat,lon"});
    ASSERT_EQ(evaluation.status, 0) << evaluation.err;
    EXPECT_NE(evaluation.out.find("kombinaci: 5, parametru modelu: 6\n" + rule_lines), std::string::npos)
        << evaluation.out;
    EXPECT_TRUE(folder.exists("output_data/vyhodnoceni_MD_srovnani.txt"));
    EXPECT_TRUE(folder.exists("output_data/vyhodnoceni_MD_cile.geojson"));

    // The ranking: every combination of kombinace_deskriptoru.txt by the
    // header's names, each over the 119 - 17 = 102 scored targets, its
    // columns named by the parameters (docs/working_folder.md, "Names of the columns").
    std::istringstream ranking(folder.read("output_data/vyhodnoceni_MD.txt"));
    std::string line;
    ASSERT_TRUE(std::getline(ranking, line));
    const std::vector<std::string> header = fields(line);
    ASSERT_GE(header.size(), 8u);
    EXPECT_EQ(header[6], "nazvy_deskriptoru");
    EXPECT_EQ(header[7], "povodi");
    for (const char* parameter : {"X1", "X2", "X3", "X4", "CN_X1", "CN_X2"})
        EXPECT_NE(line.find(std::string("\tmedian_") + parameter + "\t"), std::string::npos) << parameter;
    std::set<std::string> names;
    while (std::getline(ranking, line)) {
        const std::vector<std::string> row = fields(line);
        ASSERT_GE(row.size(), 8u) << line;
        names.insert(row[6]);
        EXPECT_EQ(row[7], "102") << line;
    }
    EXPECT_EQ(names, (std::set<std::string>{"area lat lon elev", "area elev slope forest", "lat lon elev slope",
                                            "elev slope forest snow_ice", "area gravelius slope grass"}));
}

}  // namespace
