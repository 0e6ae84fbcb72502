// The example working folder of the README runs from end to end.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/working_folder.h"

namespace {

// The console is read as one strict sequence: the fixed header, then for each of the five
// combinations two lines and five lines per target, 5 x (2 + 5 x 119) = 2985 lines, and then the
// end.
TEST(ExampleFolder, PrintsTheReportCountsCombinationsAndEveryTargetInFileOrder) {
    const working_folder folder;
    std::filesystem::copy(std::filesystem::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(),
                          std::filesystem::copy_options::recursive);
    const run_result result = run_tool(folder);
    ASSERT_EQ(result.status, 0) << result.console;

    const std::string header =
        "pocitam vsechna povodi\n"
        "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
        "X-nasobek: 2.00\t mezni vzdalenost: 0.200000\t mezni CE: 0.900\n"
        "typ pouzite metriky: 1\n"
        "reseni dle Minkowskeho metriky\n"
        "pocet povodi v souboru parametry_modelu.txt: 119\n"
        "pocet parametru modelu: 6\n"
        "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 119\n"
        "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 16\n"
        "testovane n-tice deskriptoru, kde n=4\n";
    // Fatal on a mismatch, because the substr below cuts the header off by its length and would
    // throw on a shorter console.
    ASSERT_TRUE(result.console.starts_with(header)) << result.console.substr(0, 800);

    // The targets of every combination: the catchments in descriptor file order.
    std::vector<std::string> ids;
    std::istringstream descriptors(folder.read("input_data/nenorm_deskriptory_povodi.txt"));
    // The ID is the text before the first tab; a line without a tab is taken whole, since find
    // then gives npos.
    for (std::string line; std::getline(descriptors, line);) ids.push_back(line.substr(0, line.find('\t')));
    ASSERT_EQ(ids.size(), 119u);

    // In the order the run must take them; the tab after the last number is part of the printed
    // line.
    const char* const combinations[] = {"1\t2\t3\t6\t", "1\t6\t7\t9\t", "2\t3\t6\t7\t", "6\t7\t9\t16\t", "1\t4\t7\t10\t"};
    std::istringstream console(result.console.substr(header.size()));
    std::string line;
    for (const char* columns : combinations) {
        ASSERT_TRUE(std::getline(console, line));
        EXPECT_EQ(line, "prave pocitam kombinaci deskriptoru: ");
        ASSERT_TRUE(std::getline(console, line));
        EXPECT_EQ(line, columns);
        for (const std::string& id : ids) {
            // Each read is an ASSERT, so output that ends early stops the test here instead of
            // comparing a stale line.
            ASSERT_TRUE(std::getline(console, line));
            EXPECT_EQ(line, "");
            ASSERT_TRUE(std::getline(console, line));
            EXPECT_EQ(line, "pocitam povodi: " + id);
            ASSERT_TRUE(std::getline(console, line));
            // For the distances and counts only the wording is checked, not the values.
            EXPECT_TRUE(line.starts_with("minimalni vzdalenost: ")) << line;
            ASSERT_TRUE(std::getline(console, line));
            EXPECT_TRUE(line.starts_with("pocet minimalnich vzdalenoti: ")) << line;
            ASSERT_TRUE(std::getline(console, line));
            EXPECT_TRUE(line.starts_with("pocet povodi s max odchylkou 0.200000\t: ")) << line;
        }
    }
    // Anything printed after the last target fails, and the first extra line is shown.
    EXPECT_FALSE(std::getline(console, line)) << line;
    // 478 files: two for the whole combination, the donor counts and the deviations, and four per
    // target: distances, curve data, plot script and weighted parameters.
    EXPECT_EQ(folder.list("output_data/output_data_5").size(), 2u + 4u * 119u);
}

}  // namespace
