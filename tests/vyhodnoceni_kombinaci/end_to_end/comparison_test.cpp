// --srovnani, --souradnice and --prevzorkovani: the baselines and the
// bootstrap on the run of comparison_fixture.h, every figure worked out by
// hand from (docs/verdict.md, "Baselines and the bootstrap").
//
// The draws (docs/verdict.md: SplitMix64, seed 20261215) among 4 targets, resample by
// resample: 2 1 2 3 | 2 1 2 3 | 0 2 2 2 | 1 3 2 2 | 2 2 1 0; among 3 targets:
// 1 1 1 | 2 1 1 | 1 2 0 | 1 1 1 | 1 2 2. So with 5 resamples the target
// positions drawn are {1 2 2 3} in resamples 1, 2 and 4, {0 2 2 2} in 3 and
// {0 1 2 2} in 5. Of five resample scores, P5 lies at rank 0.2 and P95 at
// rank 3.8.
//
// - c. 1 (d 10 20 30 40): medians 30, 30, 25 ({0 1 2 2}: 10 20 30 30) give
//   the scores 30 30 30 30 25: P5 25 + 0.2 * 5 = 26, P95 30.
// - c. 2 (d 40 10 20 50): 10 20 20 50, 40 20 20 20, 40 10 20 20: 20 every
//   time: [20, 20]; c. 1 scores lower in no resample: 0.
// - c. 3 (d 10 inf 30 40; inf for the target without donors): 35, 30, 30,
//   scores 35 35 30 35 30: [30, 35]; c. 1 lower in resamples 1, 2, 4, 5: 0.8.
// - c. 5 (three targets, d 60 30 45): 30, 30, 45, 30, 45: [30, 45]; other
//   targets than c. 1's: no share.
// - c. 4 (targets 40 30 20 10, d 5 5 100 100): 100, 100, 52.5 ({0 1 2 2}:
//   5 5 100 100): [52.5 + 0.2 * 47.5, 100] = [62, 100]; another order: no share.
// - Regional median. p1 of the others: for 10 the median of 4 8 10 6 is 7,
//   |7 / 2 * 100 - 100| = 250; for 20: 7, 75; 30: 5, 37.5; 40: 5, 50. p2: for
//   10 the median of 1 2 4 3 is 2.5, |2.5 / -1 * 100 - 100| = 350; 20: 2.5,
//   150; 30: 2, 0; 40: 1.5, 62.5. Score (62.5 + 106.25) / 2 = 84.375.
//   Resamples: {1 2 2 3} p1 37.5 37.5 50 75 -> 43.75, p2 0 0 62.5 150 ->
//   31.25, score 37.5; {0 2 2 2} 37.5 and 0: 18.75; {0 1 2 2} 56.25 and 75:
//   65.625. Scores 37.5 37.5 18.75 37.5 65.625: P5 18.75 + 0.2 * 18.75 =
//   22.5, P95 37.5 + 0.8 * 28.125 = 60.
// - Spatial proximity. 10 lies 10 degrees from both 20 and 30 and takes 20,
//   the first in parametry_modelu.txt: p1 |4 / 2 * 100 - 100| = 100, p2 200.
//   20 and 30 take 10: 50 and 200, 75 and 150; 40 takes 50 (15 degrees): 40
//   and 25. Medians 62.5 and 175, score 118.75. Resamples: {1 2 2 3} 62.5
//   and 150: 106.25; {0 2 2 2} 75 and 150: 112.5; {0 1 2 2} 75 and 175: 125.
//   P5 106.25, P95 112.5 + 0.8 * 12.5 = 122.5.
// - Spatial proximity with k = 5 donors (no max_darcu): each target takes
//   its 4 others, weighted 1/angle (on the equator the angles are the
//   degrees apart). 10 (lon 0): 20, 30, 40, 50 at 10 10 40 25 degrees, weights
//   20 20 5 8 (x 1/200): p1 338/53 = 6.3774, 218.8679; p2 104/53, 296.2264.
//   20 (lon 10): 10, 30, 40, 50 at 10 20 30 15, weights 6 3 2 4: p1 80/15,
//   33.3333; p2 20/15, 33.3333. 30 (lon -10): at 10 20 50 35, weights 70 35
//   14 20: p1 540/139, 51.4388; p2 81/139, 70.8633. 40 (lon 40): at 40 30 50
//   15, weights 15 20 12 40: p1 446/87, 48.7356; p2 149/87, 57.1839. Medians
//   50.0872 and 64.0236, score 57.0554; c. 1 lower in every resample.
// - The verdicts (share of resamples in which c. 1 scores lower): against
//   the median 30 30 30 30 25 against 37.5 37.5 18.75 37.5 65.625: 0.8, not
//   shown; against spatial proximity with 1 and with 5 donors 1.0, better.
// - Under the scaled measure (--odchylka rozpeti's): the spreads are
//   P95 - P5 of 2 4 6 8 10, 9.6 - 2.4 = 7.2, and of -1 1 2 3 4, 3.8 - -0.6 =
//   4.4. c. 1: p1 10 * 2 / 7.2, 20 * 4 / 7.2, 30 * 8 / 7.2, 40 * 10 / 7.2:
//   median (11.1111 + 33.3333) / 2 = 22.2222; p2 10 / 4.4, 20 / 4.4,
//   60 / 4.4, 160 / 4.4: (4.5455 + 13.6364) / 2 = 9.0909; score 15.6566.
// - The sweep of spatial proximity (docs/verdict.md, "Spatial proximity at
//   its best"): every rule at k = 1 to 20 (no rule falls below its lowest
//   after k = 4, from where each target takes its 4 others). k = 2, the
//   mean: 10 takes 20 and 30 (both 10 degrees; equal weights), p1 6 and p2
//   1.5 deviate 200 and 250; 20 takes 10 and 50 (10, 15: weights 3, 2), p1
//   3.6, p2 0.6: 10 and 40; 30 takes 10 and 20 (10, 20: 2, 1), 8/3 and -1/3:
//   66.6667, 116.6667; 40 takes 50 and 20 (15, 30: 2, 1), 16/3 and 7/3:
//   46.6667, 41.6667. Medians 56.6667 and 79.1667, score 67.9167. The
//   median of two at equal weights is their midpoint, of unequal weights the
//   heavier one's (L > U at it): 10 p1 6, p2 1.5; 20 p1 2 (10's), p2 -1; 30
//   p1 2, p2 -1; 40 p1 6, p2 3: medians 62.5 and 175. The log mean takes p1's
//   logarithms (every p1 is positive), p2 as the mean; the medoid the donor
//   of the lower weighted spread-scaled distance to the other (spreads 7.2
//   and 4.4): at two donors the heavier, at equal weights the earlier, which
//   at k = 1, 2 and every k gives the single nearest's p1 medians 62.5, 175.
// - Spatial proximity at its cross-validated k and rule: the folds of 4
//   targets in 4 (docs/hledani_deskriptoru.md, "Cross-validation of the
//   search"; 10 20 30 40 fall into folds 3 4 1 2) choose on the other three
//   targets the mean with 2 (folds 1, 3) and 4 donors (2, 4), over all four
//   the mean with 4. So 10 and 30 take the k = 2 mean's outcomes above (200
//   250, 66.6667 116.6667), 20 and 40 those of k = 4 (33.3333 33.3333,
//   48.7356 57.1839): medians 57.7011 and 86.9253, score 72.3132. Resamples
//   {1 2 2 3} (20 30 30 40): 72.3132; {0 2 2 2}: 66.6667 and 116.6667,
//   91.6667; {0 1 2 2}: 91.6667: P5 72.3132, P95 91.6667; c. 1 lower in every
//   one. Scaled: p1 55.5556 18.5185 74.0741 67.6883, p2 56.8182 7.5758
//   53.0303 51.9854: 61.6219 and 52.5079, score 57.0649. c. 1 is better under
//   both measures, so the recommendation is c. 1 itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "end_to_end/comparison_fixture.h"
#include "end_to_end/tool_run.h"
#include "support/geojson_check.h"

namespace {

// The shares of each combination with rank 1's targets against the
// baselines: c. 1 and c. 2 as c. 1 (c. 2 scores 20 every time), c. 3 (30 35)
// lower than the median in resamples 1, 2, 4, 5 too; other targets: nan.
std::string ranking_file(bool proximity) {
    const std::string shares[] = {"\t0.8000", "\t0.8000", "\t0.8000", "\tnan", "\tnan"};
    const std::string more[] = {"\t1.0000\t1.0000\t1.0000", "\t1.0000\t1.0000\t1.0000", "\t1.0000\t1.0000\t1.0000",
                                "\tnan\tnan\tnan", "\tnan\tnan\tnan"};
    const auto columns = [&](int rank) { return shares[rank] + (proximity ? more[rank] : ""); };
    return "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tpovodi\tbez_daru\tskore\tpodil_s_darci\tskore_p05\tskore_p95\t"
           "podil_lepsi_1\tpodil_lepsi_regionalni_median" +
           std::string(proximity ? "\tpodil_lepsi_prostorova_blizkost\tpodil_lepsi_prostorova_blizkost_k"
                                   "\tpodil_lepsi_prostorova_blizkost_krizova"
                                 : "") +
           "\tmedian_p1\tprumer_p1\tp90_p1\tnan_inf_p1\tmedian_p2\tprumer_p2\tp90_p2\tnan_inf_p2\n"
           "1\t1\t1\t2\t4\t0\t25.0000\t1.0000\t26.0000\t30.0000\tnan" + columns(0) +
           "\t25.0000\t25.0000\t37.0000\t0\t25.0000\t25.0000\t37.0000\t0\n"
           "2\t2\t1\t3\t4\t0\t30.0000\t1.0000\t20.0000\t20.0000\t0.0000" + columns(1) +
           "\t30.0000\t30.0000\t47.0000\t0\t30.0000\t30.0000\t47.0000\t0\n"
           "3\t3\t2\t3\t4\t1\t35.0000\t0.7500\t30.0000\t35.0000\t0.8000" + columns(2) +
           "\t35.0000\t26.6667\t38.0000\t1\t35.0000\t26.6667\t38.0000\t1\n"
           "4\t5\t2\t4\t3\t0\t45.0000\t1.0000\t30.0000\t45.0000\tnan" + columns(3) +
           "\t45.0000\t45.0000\t57.0000\t0\t45.0000\t45.0000\t57.0000\t0\n"
           "5\t4\t1\t4\t4\t0\t52.5000\t1.0000\t62.0000\t100.0000\tnan" + columns(4) +
           "\t52.5000\t52.5000\t100.0000\t0\t52.5000\t52.5000\t100.0000\t0\n";
}

const std::string comparison_header =
    "schema\tpovodi\tbez_daru\tskore\tpodil_s_darci\tskore_p05\tskore_p95\tmedian_p1\tmedian_p2\tpodil_lepsi_1\t"
    "verdikt\tskore_rozpeti\tskore_p05_rozpeti\tskore_p95_rozpeti\tpodil_lepsi_1_rozpeti\tverdikt_rozpeti\n"
    "1\t4\t0\t25.0000\t1.0000\t26.0000\t30.0000\t25.0000\t25.0000\tnan\t-\t15.6566\t17.2222\t23.4848\tnan\t-\n"
    "regionalni_median\t4\t0\t84.3750\t1.0000\t22.5000\t60.0000\t62.5000\t106.2500\t0.8000\tneprokazano\t50.5051\t"
    "22.5379\t29.3561\t0.8000\tneprokazano\n";
// The sweep: per rule its rows at k = 1, 2, 3, and from 4 on (with 4 others
// every k takes them all) the same to k = 20: score, the medians, the scaled score.
std::string sweep_lines() {
    const struct {
        const char* rule;
        const char* rows[4][4];
    } sweeps[] = {
        {"", {{"118.7500", "62.5000", "175.0000", "43.5606"}, {"67.9167", "56.6667", "79.1667", "52.8199"},
              {"65.4167", "56.6667", "74.1667", "54.0404"}, {"57.0554", "50.0872", "64.0236", "50.5367"}}},
        {"median_", {{"118.7500", "62.5000", "175.0000", "43.5606"}, {"118.7500", "62.5000", "175.0000", "53.3460"},
                     {"93.7500", "62.5000", "125.0000", "50.5051"}, {"93.7500", "62.5000", "125.0000", "56.1869"}}},
        {"logprumer_", {{"118.7500", "62.5000", "175.0000", "43.5606"}, {"68.6051", "58.0436", "79.1667", "51.9473"},
                        {"67.2292", "60.2917", "74.1667", "54.1015"}, {"59.9970", "55.9703", "64.0236", "51.4048"}}},
        {"medoid_", {{"118.7500", "62.5000", "175.0000", "43.5606"}, {"118.7500", "62.5000", "175.0000", "43.5606"},
                     {"118.7500", "62.5000", "175.0000", "63.1313"}, {"118.7500", "62.5000", "175.0000", "63.1313"}}},
    };
    std::string lines;
    for (const auto& sweep : sweeps)
        for (int k = 1; k <= 20; ++k) {
            const char* const* row = sweep.rows[k < 4 ? k - 1 : 3];
            lines += std::string("prostorova_blizkost_") + sweep.rule + "k" + std::to_string(k) + "\t4\t0\t" + row[0] +
                     "\t1.0000\tnan\tnan\t" + row[1] + "\t" + row[2] + "\tnan\t-\t" + row[3] + "\tnan\tnan\tnan\t-\n";
        }
    return lines;
}

const std::string proximity_lines =
    "prostorova_blizkost\t4\t0\t118.7500\t1.0000\t106.2500\t122.5000\t62.5000\t175.0000\t1.0000\tlepsi\t43.5606\t"
    "57.5758\t73.2323\t1.0000\tlepsi\n"
    "prostorova_blizkost_k\t4\t0\t57.0554\t1.0000\t57.0554\t61.1510\t50.0872\t64.0236\t1.0000\tlepsi\t50.5367\t"
    "44.6824\t44.6824\t1.0000\tlepsi\n"
    "prostorova_blizkost_krizova\t4\t0\t72.3132\t1.0000\t72.3132\t91.6667\t57.7011\t86.9253\t1.0000\tlepsi\t"
    "57.0649\t59.4770\t63.1807\t1.0000\tlepsi\n" +
    sweep_lines();

std::string console(bool proximity) {
    return "vyhodnoceni kombinaci deskriptoru, metoda MD\n"
           "kombinaci: 5, parametru modelu: 2\n"
           "\n"
           "nejlepsich 5 z 5 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
           "poradi  kombinace  deskriptory  povodi  bez daru    skore  podil s darci  skore p05  skore p95  podil lepsi 1\n"
           "     1          1  1 2               4         0  25.0000         1.0000    26.0000    30.0000            nan\n"
           "     2          2  1 3               4         0  30.0000         1.0000    20.0000    20.0000         0.0000\n"
           "     3          3  2 3               4         1  35.0000         0.7500    30.0000    35.0000         0.8000\n"
           "     4          5  2 4               3         0  45.0000         1.0000    30.0000    45.0000            nan\n"
           "     5          4  1 4               4         0  52.5000         1.0000    62.0000   100.0000            nan\n"
           "\n"
           "srovnani se zakladnimi schematy na cilech kombinace c. 1 (interval skore: 5. az 95. percentil z 5 "
           "prevzorkovani cilu):\n" +
           std::string(proximity ? "schema                       povodi  bez daru     skore  podil s darci  skore p05  skore p95\n"
                                   "c. 1                              4         0   25.0000         1.0000    26.0000    30.0000\n"
                                   "regionalni median                 4         0   84.3750         1.0000    22.5000    60.0000\n"
                                   "prostorova blizkost               4         0  118.7500         1.0000   106.2500   122.5000\n"
                                   "prostorova blizkost k             4         0   57.0554         1.0000    57.0554    61.1510\n"
                                   "prostorova blizkost krizova       4         0   72.3132         1.0000    72.3132    91.6667\n"
                                   "prostorova blizkost k: vazeny prumer parametru 5 nejblizsich povodi, vahy "
                                   "1/vzdalenost jako u darcu\n"
                                   "prostorova blizkost krizova: pocet nejblizsich povodi k (1 az 20) a slouceni parametru "
                                   "vybrane v kazde z 4 skupin cilu na cilech ostatnich skupin (2 prumer, 4 prumer, 2 prumer, "
                                   "4 prumer); na vsech cilech 4 prumer\n"
                                   "\n"
                                   "tataz schemata se skore v % rozpeti:\n"
                                   "schema                         skore  skore p05  skore p95\n"
                                   "c. 1                         15.6566    17.2222    23.4848\n"
                                   "regionalni median            50.5051    22.5379    29.3561\n"
                                   "prostorova blizkost          43.5606    57.5758    73.2323\n"
                                   "prostorova blizkost k        50.5367    44.6824    44.6824\n"
                                   "prostorova blizkost krizova  57.0649    59.4770    63.1807\n"
                                 : "schema             povodi  bez daru    skore  podil s darci  skore p05  skore p95\n"
                                   "c. 1                    4         0  25.0000         1.0000    26.0000    30.0000\n"
                                   "regionalni median       4         0  84.3750         1.0000    22.5000    60.0000\n"
                                   "\n"
                                   "tataz schemata se skore v % rozpeti:\n"
                                   "schema               skore  skore p05  skore p95\n"
                                   "c. 1               15.6566    17.2222    23.4848\n"
                                   "regionalni median  50.5051    22.5379    29.3561\n") +
           "\n"
           "verdikt pri 95 % (podil prevzorkovani, v nichz ma c. 1 nizsi skore; lepsi od 0.95, horsi kdyz je zakladni schema nizsi od 0.95, jinak "
           "neprokazano):\n"
           "proti regionalni median: procenta 0.8000 neprokazano, rozpeti 0.8000 neprokazano\n" +
           std::string(proximity ? "proti prostorova blizkost: procenta 1.0000 lepsi, rozpeti 1.0000 lepsi\n"
                                   "proti prostorova blizkost k: procenta 1.0000 lepsi, rozpeti 1.0000 lepsi\n"
                                   "proti prostorova blizkost krizova: procenta 1.0000 lepsi, rozpeti 1.0000 lepsi\n"
                                 : "") +
           "doporuceni: prenos_parametru --kombinace 1\n"
           "\n"
           "zapsano: output_data/vyhodnoceni_MD.txt\n"
           "zapsano: output_data/vyhodnoceni_MD_srovnani.txt\n"
           "zapsano: output_data/vyhodnoceni_MD.html\n" +
           (proximity ? "zapsano: output_data/vyhodnoceni_MD_cile.geojson\n" : "");
}

TEST(EvaluationComparison, BaselinesAndBootstrapWorkedByHand) {
    const struct {
        std::vector<std::string> arguments;
        bool proximity;
    } cases[] = {
        {{"--souradnice", "2,3", "--prevzorkovani", "5"}, true},
        {{"--srovnani", "--prevzorkovani=5"}, false},
    };
    for (const auto& c : cases) {
        working_folder folder;
        write_comparison_run(folder);
        const evaluation_run run = run_evaluation_tool(folder.root(), c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, constant_column_warnings + p2_warning);
        EXPECT_EQ(run.out, console(c.proximity));
        EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"), ranking_file(c.proximity));
        EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD_srovnani.txt"),
                  comparison_header + (c.proximity ? proximity_lines : ""));
        EXPECT_EQ(folder.exists("output_data/vyhodnoceni_MD_cile.geojson"), c.proximity);
    }
}

// docs/maps.md, "Maps and GeoJSON": c. 1's targets 10 20 30 40 at longitudes 0, 10,
// -10 and 40 on the equator, each deviating by d in both parameters, so its
// target error is d. The baselines' errors are the medians of each target's
// two deviations worked out above: the regional median (250, 350) 300,
// (75, 150) 112.5, (37.5, 0) 18.75, (50, 62.5) 56.25; spatial proximity
// (100, 200) 150, (50, 200) 125, (75, 150) 112.5, (40, 25) 32.5; spatial
// proximity with 5 donors (218.8679, 296.2264) 257.54715, (33.3333, 33.3333)
// 33.3333, (51.4388, 70.8633) 61.15105, (48.7356, 57.1839) 52.95975; at
// its cross-validated k and rule (above) (200, 250) 225, 33.3333,
// (66.6667, 116.6667) 91.6667, (48.7356, 57.1839) 52.95975. The verdict
// weighs c. 1 against the k donors: better on every target.
TEST(EvaluationComparison, TargetsGeojsonWorkedByHand) {
    working_folder folder;
    write_comparison_run(folder);
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--souradnice", "2,3", "--prevzorkovani", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = folder.read("output_data/vyhodnoceni_MD_cile.geojson");
    EXPECT_EQ(geojson_faults(text), "");
    const auto feature = [](const char* id, const char* position, const char* d, const char* regional,
                            const char* proximity, const char* proximity_k, const char* proximity_best,
                            const char* verdict) {
        return std::string("{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":") + position +
               "},\"properties\":{\"ID\":" + id + ",\"ma_darce\":true,\"odchylka_p1\":" + d +
               ",\"odchylka_p2\":" + d + ",\"odchylka_povodi\":" + d +
               ",\"regionalni_median_odchylka_povodi\":" + regional +
               ",\"prostorova_blizkost_odchylka_povodi\":" + proximity +
               ",\"prostorova_blizkost_k_odchylka_povodi\":" + proximity_k +
               ",\"prostorova_blizkost_krizova_odchylka_povodi\":" + proximity_best +
               ",\"verdikt_prostorova_blizkost_k\":\"" + verdict + "\"}}";
    };
    EXPECT_EQ(text, "{\"type\":\"FeatureCollection\",\"features\":[\n" +
                        feature("10", "[0,0]", "10", "300", "150", "257.54715", "225", "lepsi") + ",\n" +
                        feature("20", "[10,0]", "20", "112.5", "125", "33.3333", "33.3333", "lepsi") + ",\n" +
                        feature("30", "[-10,0]", "30", "18.75", "112.5", "61.15105", "91.6667", "lepsi") + ",\n" +
                        feature("40", "[40,0]", "40", "56.25", "32.5", "52.95975", "52.95975", "lepsi") + "\n]}\n");
}

// Over no scored target (the donor rules keep every target out of the
// scores) every scheme has no score, so no share and no verdict: "nan" and
// "-" under both measures, where the shares of resamples of nothing once
// read 0.0000 and "neprokazano".
TEST(EvaluationComparison, NoScoredTargetGivesNoShareAndNoVerdict) {
    working_folder folder;
    write_comparison_run(folder);
    folder.write("input_data/ucinnost_kalibrace.txt", "10\t0.5\n20\t0.5\n30\t0.5\n40\t0.5\n50\t0.5\n");
    folder.write("settings/settings_darci.txt", "-inf\n0.9\n0\n");
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--souradnice", "2,3", "--prevzorkovani", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("neprokazano):\n"
                           "proti regionalni median: procenta nan -, rozpeti nan -\n"
                           "proti prostorova blizkost: procenta nan -, rozpeti nan -\n"
                           "proti prostorova blizkost k: procenta nan -, rozpeti nan -\n"
                           "proti prostorova blizkost krizova: procenta nan -, rozpeti nan -\n\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("pozor"), std::string::npos);
    // Nothing has a score, so nothing is recommended.
    EXPECT_EQ(run.out.find("doporuceni"), std::string::npos);
    const std::string comparison = folder.read("output_data/vyhodnoceni_MD_srovnani.txt");
    for (const char* scheme :
         {"regionalni_median", "prostorova_blizkost", "prostorova_blizkost_k", "prostorova_blizkost_krizova"})
        EXPECT_NE(comparison.find(std::string("\n") + scheme + "\t0\t0\tnan\tnan\tnan\tnan\tnan\tnan\tnan\t-\tnan\tnan"
                                                              "\tnan\tnan\t-\n"),
                  std::string::npos)
            << scheme << '\n' << comparison;
    // The ranking's shares against the four baselines: none either.
    EXPECT_NE(folder.read("output_data/vyhodnoceni_MD.txt")
                  .find("\n1\t1\t1\t2\t0\t0\tnan\tnan\tnan\tnan\tnan\tnan\tnan\tnan\tnan\tnan\tnan\tnan\t0\t"),
              std::string::npos);
}

// A run replaces or removes every companion of its report: a rerun under
// the same name without the comparison leaves no comparison or map of the
// run before beside its ranking (docs/vyhodnoceni_kombinaci.md, "Output
// files"), and its record lists what it wrote.
TEST(EvaluationComparison, ARerunLeavesNoCompanionOfTheRunBefore) {
    working_folder folder;
    write_comparison_run(folder);
    for (const std::vector<std::string>& tag : {std::vector<std::string>{}, {"--znacka", "b"}}) {
        const std::string name = tag.empty() ? "output_data/vyhodnoceni_MD" : "output_data/vyhodnoceni_MD_b";
        std::vector<std::string> compared = tag;
        compared.insert(compared.end(), {"--souradnice", "2,3", "--prevzorkovani", "5"});
        ASSERT_EQ(run_evaluation_tool(folder.root(), compared).status, 0);
        ASSERT_TRUE(folder.exists(name + "_srovnani.txt"));
        ASSERT_TRUE(folder.exists(name + "_cile.geojson"));
        const std::string record = folder.read(name + "_zaznam.txt");
        EXPECT_TRUE(record.ends_with("vystup\t" + name + ".txt\nvystup\t" + name + "_srovnani.txt\nvystup\t" + name +
                                     ".html\nvystup\t" + name + "_cile.geojson\n"))
            << record;

        const evaluation_run plain = run_evaluation_tool(folder.root(), tag);
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_FALSE(folder.exists(name + "_srovnani.txt"));
        EXPECT_FALSE(folder.exists(name + "_cile.geojson"));
        EXPECT_TRUE(folder.read(name + "_zaznam.txt").ends_with("vystup\t" + name + ".txt\nvystup\t" + name + ".html\n"));
    }
}

// The figures depend on nothing but the draws: the same from run to run and
// on one processor as on all of them (taskset narrows the workers).
TEST(EvaluationComparison, BootstrapIsReproducibleForAnyNumberOfWorkers) {
    working_folder folder;
    write_comparison_run(folder);
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--souradnice", "2,3"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string ranking = folder.read("output_data/vyhodnoceni_MD.txt");
    const std::string comparison = folder.read("output_data/vyhodnoceni_MD_srovnani.txt");
    const std::string page = folder.read("output_data/vyhodnoceni_MD.html");
    EXPECT_NE(comparison.find("\n1\t4\t0\t25.0000\t1.0000\t"), std::string::npos) << comparison;

    EXPECT_EQ(run_evaluation_tool(folder.root(), {"--souradnice", "2,3"}).out, run.out);
    const std::string one_processor = "cd '" + folder.root().string() + "' && taskset -c 0 '" +
                                      VYHODNOCENI_KOMBINACI_EXE + "' --souradnice 2,3 > one.txt 2> /dev/null";
    ASSERT_EQ(run_command(one_processor), 0);
    EXPECT_EQ(folder.read("one.txt"), run.out);
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"), ranking);
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD_srovnani.txt"), comparison);
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.html"), page);
}

}  // namespace

namespace {

// Every stop of the new inputs: one line on the error stream (after the
// warnings, once the tables are read), nothing on standard output, no report.
TEST(EvaluationComparison, StopsNameTheFileAndTheCatchment) {
    const std::string descriptors = "input_data/nenorm_deskriptory_povodi.txt";
    const std::string parameters = "input_data/parametry_modelu.txt";
    const std::string first_deviations = "output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt";
    const struct {
        const char* name;
        std::string file;     // replaced by content, or removed when content is empty
        std::string content;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"ParametersMissing", parameters, "", {"--srovnani"}, "soubor input_data/parametry_modelu.txt nenalezen\n"},
        {"ParametersMissingForSpread", parameters, "", {"--odchylka", "rozpeti"},
         "soubor input_data/parametry_modelu.txt nenalezen\n"},
        {"ParametersMalformed", parameters, "10\t2\t-1\n20\tx\t1\n", {"--srovnani"},
         "soubor parametry_modelu.txt, radek 2: 'x' neni cislo\n"},
        {"DescriptorsMissing", descriptors, "", {"--souradnice", "2,3"},
         "soubor input_data/nenorm_deskriptory_povodi.txt nenalezen\n"},
        {"CoordinateColumnMissing", "", "", {"--souradnice", "2,5"},
         "volba --souradnice: deskriptor 5 neexistuje v souboru input_data/nenorm_deskriptory_povodi.txt (1 az 4)\n"},
        {"CatchmentWithoutCoordinates", descriptors, "10\t7\t0\t0\t1\n20\t7\t0\t10\t1\n30\t7\t0\t-10\t1\n50\t7\t0\t25\t1\n",
         {"--souradnice", "2,3"},
         "soubor input_data/nenorm_deskriptory_povodi.txt: chybi povodi 40 (je v souboru input_data/parametry_modelu.txt)\n"},
        {"TargetWithoutParameters", parameters, "10\t2\t-1\n20\t4\t1\n40\t10\t4\n50\t6\t3\n", {"--srovnani"},
         "soubor input_data/parametry_modelu.txt: chybi povodi 30 (je v souboru " + first_deviations + ")\n"},
        {"TargetWithoutParametersForSpread", parameters, "10\t2\t-1\n20\t4\t1\n40\t10\t4\n50\t6\t3\n",
         {"--odchylka=rozpeti"},
         "soubor input_data/parametry_modelu.txt: chybi povodi 30 (je v souboru " + first_deviations + ")\n"},
        {"OtherParameterCount", parameters, "10\t2\t-1\t1\n20\t4\t1\t1\n30\t8\t2\t1\n40\t10\t4\t1\n50\t6\t3\t1\n",
         {"--srovnani"},
         "soubor input_data/parametry_modelu.txt: 3 parametru, ve vysledcich behu 2 (soubor " + first_deviations +
             "); tabulka se od behu vyber_donoru zmenila\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        working_folder folder;
        write_comparison_run(folder);
        if (!c.file.empty()) {
            if (c.content.empty()) std::filesystem::remove(folder.path(c.file));
            else folder.write(c.file, c.content);
        }
        const evaluation_run run = run_evaluation_tool(folder.root(), c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
        EXPECT_FALSE(folder.exists("output_data/vyhodnoceni_MD.txt"));
        EXPECT_FALSE(folder.exists("output_data/vyhodnoceni_MD_srovnani.txt"));
    }
}

}  // namespace
