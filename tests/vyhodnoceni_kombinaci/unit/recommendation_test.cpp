// The recommendation of the comparison (docs/verdict.md, "Spatial proximity at
// its best"): the combination where it is shown better than spatial
// proximity at its cross-validated k and rule under the scaled measure, judged
// by its cross-validated row where there is one; else spatial proximity. The
// commands carry only the options away from their defaults.

#include "ranking/recommendation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/location_member.h"

namespace {

scheme_result scheme(const std::string& name, verdict_state state) {
    scheme_result result;
    result.name = name;
    result.verdict = {state == verdict_state::better ? 0.99 : 0.5, state};
    return result;
}

// Ranked by percent: the scaled measure is the other one.
run_comparison comparison(verdict_state best_against_proximity, verdict_state validated_against_proximity) {
    run_comparison compared;
    compared.best_combination = 4;
    compared.other_kind = deviation_kind::spread;
    compared.proximity = proximity_summary{5, {8, combination_rule::median}, {}};
    for (std::vector<scheme_result>* schemes : {&compared.schemes, &compared.other_schemes})
        *schemes = {scheme("4", verdict_state::not_shown), scheme("regionalni_median", verdict_state::better),
                    scheme("prostorova_blizkost_krizova", best_against_proximity),
                    scheme("krizova_validace", validated_against_proximity)};
    compared.schemes[2].verdict.state = verdict_state::better;  // percent: not what decides
    return compared;
}

TEST(Recommendation, TheCombinationOnlyWhereShownBetterUnderTheScaledMeasure) {
    using enum verdict_state;
    EXPECT_FALSE(proximity_recommended(comparison(better, not_shown), ""));
    EXPECT_TRUE(proximity_recommended(comparison(not_shown, better), ""));
    EXPECT_TRUE(proximity_recommended(comparison(worse, better), ""));
    // With the cross-validated row, it decides.
    EXPECT_FALSE(proximity_recommended(comparison(not_shown, better), "krizova_validace"));
    EXPECT_TRUE(proximity_recommended(comparison(better, not_shown), "krizova_validace"));
    // Without spatial proximity the combination.
    run_comparison without = comparison(worse, worse);
    without.proximity.reset();
    EXPECT_FALSE(proximity_recommended(without, ""));
}

TEST(Recommendation, CommandsWithTheOptionsAwayFromTheirDefaults) {
    EXPECT_EQ(proximity_command({8, combination_rule::median}, {2, 3}),
              "prenos_parametru --blizkost-k 8 --slouceni median --souradnice 2,3");
    EXPECT_EQ(proximity_command({5, combination_rule::mean}, {4, 7}), "prenos_parametru --blizkost-k 5 --souradnice 4,7");
    EXPECT_EQ(set_command({5, 7, 12, location_member(6)}, {.nearest_donors = 10, .combination = combination_rule::median},
                          {2, 3}),
              "prenos_parametru --sada 5,7,12,polohax32 --nejblizsich 10 --slouceni median --souradnice 2,3");
    EXPECT_EQ(set_command({1, 2, 3, 6}, {}, {2, 3}), "prenos_parametru --sada 1,2,3,6");
    EXPECT_EQ(set_command({2, 9}, {.combination = combination_rule::medoid}, {}), "prenos_parametru --sada 2,9 --slouceni medoid");
}

}  // namespace
