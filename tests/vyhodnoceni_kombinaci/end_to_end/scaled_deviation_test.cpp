// --odchylka rozpeti and the warnings about parameters near 0, on the run of
// comparison_fixture.h, worked out by hand from docs/verdict.md, ("Deviation in
// percent of the spread").
//
// The spreads over the five gauged catchments: p1 2 4 6 8 10, P5 2 + 0.2 * 2
// = 2.4, P95 8 + 0.8 * 2 = 9.6, spread 7.2; p2 -1 1 2 3 4, P5 -0.6, P95 3.8,
// spread 4.4. Combination 1 deviates by d = 10 20 30 40 for the catchments
// 10 20 30 40 (p1 2 4 8 10, |p2| 1 1 2 4); d * |c| / spread:
// - p1: 20 80 240 400 over 7.2: 2.7778 11.1111 33.3333 55.5556; median
//   160 / 7.2 = 22.2222, mean 740 / 28.8 = 25.6944, P90 at rank 2.7
//   (240 + 0.7 * 160) / 7.2 = 48.8889;
// - p2: 10 20 60 160 over 4.4; median 40 / 4.4 = 9.0909, mean 250 / 17.6 =
//   14.2045, P90 (60 + 0.7 * 100) / 4.4 = 29.5455;
// - score (22.2222 + 9.0909) / 2 = 15.6566.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "end_to_end/comparison_fixture.h"
#include "end_to_end/tool_run.h"

namespace {


TEST(EvaluationScaledDeviation, InPercentOfTheSpreadWorkedByHand) {
    working_folder folder;
    write_comparison_run(folder);
    folder.write("settings/kombinace_deskriptoru.txt", "1 2\n");

    const evaluation_run run = run_evaluation_tool(folder.root(), {"--odchylka", "rozpeti"});
    EXPECT_EQ(run.status, 0);
    // The warning of p2 points to --odchylka rozpeti, which is in force.
    EXPECT_EQ(run.err, constant_column_warnings);
    EXPECT_EQ(run.out,
              "vyhodnoceni kombinaci deskriptoru, metoda MD\n"
              "kombinaci: 1, parametru modelu: 2\n"
              "\n"
              "nejlepsich 1 z 1 kombinaci (skore = prumer medianu odchylek parametru v % rozpeti, mensi je lepsi):\n"
              "poradi  kombinace  deskriptory  povodi  bez daru    skore  podil s darci\n"
              "     1          1  1 2               4         0  15.6566         1.0000\n"
              "\n"
              "zapsano: output_data/vyhodnoceni_MD.txt\n"
              "zapsano: output_data/vyhodnoceni_MD.html\n");
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"),
              "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tpovodi\tbez_daru\tskore\tpodil_s_darci\t"
              "median_p1\tprumer_p1\tp90_p1\tnan_inf_p1\tmedian_p2\tprumer_p2\tp90_p2\tnan_inf_p2\n"
              "1\t1\t1\t2\t4\t0\t15.6566\t1.0000\t22.2222\t25.6944\t48.8889\t0\t9.0909\t14.2045\t29.5455\t0\n");
    const std::string page = folder.read("output_data/vyhodnoceni_MD.html");
    EXPECT_NE(page.find(">skore = prumer medianu odchylek parametru [% rozpeti]<"), std::string::npos);
    EXPECT_NE(page.find(">odchylka [% rozpeti]<"), std::string::npos);
}

// The warning goes to the error stream in every evaluation that finds the
// parameter table and measures deviations in percent; the page carries it
// only where a new option is given, so that a page without them stays as it
// was; neither carries it where the deviation is already in percent of the
// spread, to which it points.
TEST(EvaluationScaledDeviation, WarningOnTheErrorStreamInPercentAndOnThePageWithTheNewOptions) {
    const struct {
        std::vector<std::string> arguments;
        bool on_page;
    } cases[] = {
        {{}, false},
        {{"--srovnani"}, true},
        {{"--odchylka", "procenta"}, true},
        {{"--odchylka", "rozpeti"}, false},
    };
    // One line naming the parameter, which opens to the whole warning.
    const std::string page_warning =
        "<details style=\"border-left:4px solid #1a1a1a;padding-left:8px\"><summary>Pozor: procentni odchylky "
        "parametru p2 jsou nespolehlive (hodnoty blizke 0 nebo menici znamenko); odchylku v % rozpeti dava volba "
        "--odchylka rozpeti</summary>\n<p>Pozor: parametr p2 meni znamenko (od -1 do 4): "
        "procentni odchylky od kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 "
        "kalibrovanych hodnot dava volba --odchylka rozpeti.</p>\n</details>\n<h2>Skore ";
    for (const auto& c : cases) {
        working_folder folder;
        write_comparison_run(folder);
        const evaluation_run run = run_evaluation_tool(folder.root(), c.arguments);
        EXPECT_EQ(run.status, 0);
        const bool in_percent = c.arguments.size() < 2 || c.arguments[1] == "procenta";
        EXPECT_EQ(run.err, constant_column_warnings + (in_percent ? p2_warning : ""));
        const std::string page = folder.read("output_data/vyhodnoceni_MD.html");
        EXPECT_EQ(page.find(page_warning) != std::string::npos, c.on_page) << c.arguments.size();
        EXPECT_EQ(page.find("Pozor:") != std::string::npos, c.on_page);
    }
}

// The table is read for the warning only where it can be: a malformed one,
// or none, is passed over without a word (the descriptor table's own
// warnings stay).
TEST(EvaluationScaledDeviation, UnreadableTableGivesNoWarning) {
    for (const std::string content : {"10\t2\t-1\n20\tx\t1\n", ""}) {
        working_folder folder;
        write_comparison_run(folder);
        if (content.empty()) std::filesystem::remove(folder.path("input_data/parametry_modelu.txt"));
        else folder.write("input_data/parametry_modelu.txt", content);
        const evaluation_run run = run_evaluation_tool(folder.root(), {});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, constant_column_warnings);
        EXPECT_TRUE(folder.exists("output_data/vyhodnoceni_MD.txt"));
    }
}

}  // namespace
