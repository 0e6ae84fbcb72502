// Working folders that the fuzzing of whole runs (tests/fuzz/working_folder.cpp)
// found to break a run, each as the fuzzer wrote it, with what the run must do
// instead, worked out from the rules of a run (docs/vyber_donoru.md, "What a run does and
// prints" and "Stops"). One row per finding.

#include <gtest/gtest.h>

#include <string>

#include "support/working_folder.h"

namespace {

struct fuzz_finding {
    const char* name;
    std::string settings_clus, parameters, descriptors, settings_deskriptory, combinations;
    std::string console;
    int status;
};

void PrintTo(const fuzz_finding& c, std::ostream* out) { *out << c.name; }

const fuzz_finding findings[] = {
    // A combination size of 144444222 with no combination listed: there is
    // nothing to compute, so the run ends normally after the descriptor
    // settings. It must not size anything by n alone (the curve terms of n
    // descriptors would take 201 x (n - 1) doubles, 233 GB).
    {"CombinationSizeWithoutCombinations",
     "5 9.1 1 9 1 0. 6 1 0", "1e20\t1", "1e20\t1", "144444222\r3\r", "",
     "pocitam vsechna povodi\n"
     "typ metriky: 9\t odmocneni ve vypoctu: 1\n"
     "X-nasobek: 9.00\t mezni vzdalenost: 6.000000\t mezni CE: 0.000\n"
     "typ pouzite metriky: 5\n"
     "reseni dle Bray-Curtisovy metriky\n"
     "pocet povodi v souboru parametry_modelu.txt: 1\n"
     "pocet parametru modelu: 1\n"
     "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 1\n"
     "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 1\n"
     "testovane n-tice deskriptoru, kde n=144444222\n",
     0},
};

class FuzzFinding : public testing::TestWithParam<fuzz_finding> {};

TEST_P(FuzzFinding, RunEndsAsTheRulesSay) {
    const fuzz_finding& c = GetParam();
    const working_folder folder;
    folder.write_inputs(c.settings_clus, c.parameters, c.descriptors, c.settings_deskriptory, c.combinations);
    const run_result result = run_tool(folder);
    EXPECT_EQ(result.console, c.console);
    EXPECT_EQ(result.status, c.status);
    EXPECT_FALSE(folder.exists("errors/chybove_hlaseni.txt"));
}

INSTANTIATE_TEST_SUITE_P(Fuzzing, FuzzFinding, testing::ValuesIn(findings),
                         [](const testing::TestParamInfo<fuzz_finding>& param_info) { return param_info.param.name; });

}  // namespace
