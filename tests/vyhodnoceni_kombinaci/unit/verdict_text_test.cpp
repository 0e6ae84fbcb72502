// The verdict lines of the console (docs/verdict.md, "Is it worth it? Reading the
// verdict"): one line per baseline with both measures, procenta first, and
// one line naming the baselines whose verdicts differ between the measures
// and the measure to decide by; none where they agree.

#include "ranking/verdict_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

scheme_result scheme(const std::string& name, double score, double share, verdict_state state) {
    scheme_result result;
    result.name = name;
    result.summary.score = score;
    result.interval = {score - 1, score + 1};
    result.verdict = {share, state};
    return result;
}

// The best combination, c. 7, ranked by the scaled measure, so that the
// percent measure is the other one: the lines still give procenta first.
run_evaluation compared(verdict_state proximity_in_percent) {
    run_comparison comparison;
    comparison.resamples = 1000;
    comparison.best_combination = 7;
    comparison.proximity_donors = 3;
    comparison.other_kind = deviation_kind::percent;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    comparison.schemes = {scheme("7", 8, nan, verdict_state::not_shown),
                          scheme("regionalni_median", 18, 1.0, verdict_state::better),
                          scheme("prostorova_blizkost_k", 8.5, 0.999, verdict_state::better)};
    comparison.other_schemes = {scheme("7", 39, nan, verdict_state::not_shown),
                                scheme("regionalni_median", 60, 1.0, verdict_state::better),
                                scheme("prostorova_blizkost_k", 37, 0.0, proximity_in_percent)};
    run_evaluation evaluation;
    evaluation.deviations = deviation_kind::spread;
    evaluation.comparison = comparison;
    return evaluation;
}

const std::string lines_before_the_verdicts =
    "prostorova blizkost k: vazeny prumer parametru 3 nejblizsich povodi, vahy 1/vzdalenost jako u darcu\n"
    "\n"
    "tataz schemata se skore v %:\n"
    "schema                   skore  skore p05  skore p95\n"
    "c. 7                   39.0000    38.0000    40.0000\n"
    "regionalni median      60.0000    59.0000    61.0000\n"
    "prostorova blizkost k  37.0000    36.0000    38.0000\n"
    "\n"
    "verdikt pri 95 % (podil prevzorkovani, v nichz ma c. 7 nizsi skore; lepsi od 0.95, horsi kdyz je zakladni schema nizsi od 0.95, jinak "
    "neprokazano):\n"
    "proti regionalni median: procenta 1.0000 lepsi, rozpeti 1.0000 lepsi\n";

TEST(EvaluationVerdictText, DisagreementLineOnlyWhereTheMeasuresDiffer) {
    EXPECT_EQ(verdict_lines(compared(verdict_state::worse)),
              lines_before_the_verdicts +
                  "proti prostorova blizkost k: procenta 0.0000 horsi, rozpeti 0.9990 lepsi\n"
                  "pozor: verdikty procent a rozpeti se lisi (proti prostorova blizkost k); rozhoduje odchylka v % "
                  "rozpeti: procentni odchylky parametru blizkych 0 nebo menicich znamenko jsou obrovske, odchylka "
                  "v % rozpeti je srovnatelna mezi parametry\n");
    EXPECT_EQ(verdict_lines(compared(verdict_state::better)),
              lines_before_the_verdicts + "proti prostorova blizkost k: procenta 0.0000 lepsi, rozpeti 0.9990 lepsi\n");
}

// A row without a score under one measure (the search's cross-validated
// choice, ranked by the scaled measure, has no outcomes in percent) has no
// verdict there: "nan -", and it disagrees with nothing.
TEST(EvaluationVerdictText, AMissingVerdictIsNoDisagreement) {
    run_evaluation evaluation = compared(verdict_state::better);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    evaluation.comparison->schemes.push_back(scheme("krizova_validace", 9, 0.01, verdict_state::worse));
    evaluation.comparison->other_schemes.push_back(scheme("krizova_validace", nan, nan, verdict_state::none));
    const std::string lines = verdict_lines(evaluation);
    EXPECT_TRUE(lines.ends_with("krizova validace proti prostorova blizkost k: procenta nan -, rozpeti 0.0100 horsi\n"))
        << lines;
    EXPECT_EQ(lines.find("pozor"), std::string::npos) << lines;
}

}  // namespace
