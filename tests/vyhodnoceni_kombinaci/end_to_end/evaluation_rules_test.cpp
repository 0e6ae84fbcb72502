// vyhodnoceni_kombinaci with the donor rules: the results of the run of
// donor_rules_fixture.h (its deviation and donor-count files, worked out by
// hand there), scored over the targets at or above min_ucinnost_cile only
// (docs/working_folder.md, "Calibration quality and the number of donors" and "What it
// computes").

#include <gtest/gtest.h>

#include <string>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/tool_run.h"
#include "support/working_folder.h"

namespace {

using namespace donor_rules_fixture;

void write_results(const working_folder& folder) {
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    folder.write(efficiency_path, efficiency_table);
    folder.write("output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt", deviation_file);
    folder.write("output_data/output_data_1/pocet_povodi_MD.txt", donor_count_file);
}

const std::string ranking_header =
    "poradi\tkombinace\tdeskriptor_1\tpovodi\tbez_daru\tskore\tpodil_s_darci\tmedian_p1\tprumer_p1\tp90_p1\t"
    "nan_inf_p1\tmedian_p2\tprumer_p2\tp90_p2\tnan_inf_p2\n";

// The fixture's calibrated p2 runs from -3 to 15, so every evaluation of it
// warns of the percentages near 0 on the error stream (docs/verdict.md, "Deviation in
// percent of the spread").
const std::string sign_warning =
    "varovani: soubor parametry_modelu.txt: parametr p2 meni znamenko (od -3 do 15): procentni odchylky od "
    "kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 kalibrovanych hodnot dava volba "
    "--odchylka rozpeti\n";

TEST(EvaluationRules, ScoresOnlyTheTargetsAtOrAboveMinUcinnostCile) {
    const working_folder folder;
    write_results(folder);
    folder.write(settings_path, rule_settings);

    // Scored: 1 and 3. p1: 120 and 25, median 72.5, P90 25 + 0.9 x 95 =
    // 110.5; p2: 375 and 50, median 212.5, P90 50 + 0.9 x 325 = 342.5; the
    // score (72.5 + 212.5) / 2 = 142.5.
    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, sign_warning);
    EXPECT_EQ(run.out,
              "vyhodnoceni kombinaci deskriptoru, metoda MD\n"
              "kombinaci: 1, parametru modelu: 2\n" +
                  rule_lines +
                  "\n"
                  "nejlepsich 1 z 1 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
                  "poradi  kombinace  deskriptory  povodi  bez daru     skore  podil s darci\n"
                  "     1          1  1                 2         0  142.5000         1.0000\n"
                  "\n"
                  "zapsano: output_data/vyhodnoceni_MD.txt\n"
                  "zapsano: output_data/vyhodnoceni_MD.html\n");
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"),
              ranking_header +
                  "1\t1\t1\t2\t0\t142.5000\t1.0000\t72.5000\t72.5000\t110.5000\t0\t212.5000\t212.5000\t342.5000\t0\n");
}

TEST(EvaluationRules, WithoutTheSettingsFileEveryTargetCounts) {
    const working_folder folder;
    write_results(folder);

    // p1: 2.5 16.25 25 66 120, median 25; p2: 25 45.3125 50 84 375, median
    // 50; score 37.5. P90 at rank 3.6: 66 + 0.6 x 54 = 98.4, 84 + 0.6 x 291 = 258.6.
    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find("\n\n") + 1),
              "vyhodnoceni kombinaci deskriptoru, metoda MD\nkombinaci: 1, parametru modelu: 2\n");
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"),
              ranking_header +
                  "1\t1\t1\t5\t0\t37.5000\t1.0000\t25.0000\t45.9500\t98.4000\t0\t50.0000\t115.8625\t258.6000\t0\n");
}

TEST(EvaluationRules, ATargetThatIsNotGaugedStops) {
    const working_folder folder;
    write_results(folder);
    folder.write(settings_path, rule_settings);
    folder.write("output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt",
                 deviation_file + "9.0000\t1.0000\t1.0000\t\n");

    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              sign_warning +
              "soubor output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt: povodi 9 neni v souboru "
              "parametry_modelu.txt (vysledky behu s jinymi tabulkami); pravidla darcu pro nej nelze uplatnit\n");
    EXPECT_FALSE(folder.exists("output_data/vyhodnoceni_MD.txt"));
}

}  // namespace
