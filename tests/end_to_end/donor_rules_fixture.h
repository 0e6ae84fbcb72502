#pragma once

// A small working folder with donor rules, and what the tools must print and
// write for it, worked out by hand from docs/working_folder.md, "Calibration
// quality and the number of donors", "What a run does and prints" and
// "Results" (and, for the other tools, their own sections).
//
// Five gauged catchments with one raw descriptor x (normalisation 1), the
// Euclidean distance, candidates within 3 times the nearest distance, MD with
// limit 2 (the curve of one descriptor is the constant x / sqrt 2; scaled by
// the common maximum, no two differ by 2, so every candidate is a donor):
//
//   ID            1     2     3     4     5
//   x             0     1     2     4.5   6
//   p1            15    20    24    40    60
//   p2            -3    2     6     8     15
//   efficiency    0.9   0.3   0.8   nan   0.7     (and 10, which is not gauged)
//
// settings_darci.txt: min_ucinnost_darce 0.5, so only 1, 3 and 5 are donors;
// min_ucinnost_cile 0.75, so only 1 and 3 count in scores; max_darcu 2.
//
// Leave-one-out, every catchment a target, donors among 1, 3 and 5 only:
//   1: 3 at 2, 5 at 6 = 3 x 2         weights 1/2, 1/6   p = 3/4 p3 + 1/4 p5
//   2: 1 at 1, 3 at 1 (2 is a target though no donor)   p = (p1 + p3) / 2
//   3: 1 at 2, 5 at 4                  weights 1/2, 1/4   p = 2/3 p1 + 1/3 p5
//   4: 1 at 4.5, 3 at 2.5, 5 at 1.5: three candidates and donors, of which
//      max_darcu keeps the nearest two, 3 and 5, in candidate order
//                                      weights 0.4, 2/3   p = 0.375 p3 + 0.625 p5
//   5: 1 at 6, 3 at 4                  weights 1/6, 1/4   p = 0.4 p1 + 0.6 p3
// Without the rules 2 and 4 would be donors: 1's nearest catchment would be 2
// at 1, and 4 would be 5's nearest at 1.5.

#include <string>

namespace donor_rules_fixture {

inline const std::string settings_clus = "1 2.0 1 3.0 1 0.9 2.0 1 0\n";
inline const std::string parameters = "1\t15\t-3\n2\t20\t2\n3\t24\t6\n4\t40\t8\n5\t60\t15\n";
inline const std::string descriptors = "1\t0\n2\t1\n3\t2\n4\t4.5\n5\t6\n";
inline const std::string settings_deskriptory = "1 1\n";
inline const std::string combinations = "1\n";
inline const std::string efficiency_table = "1\t0.9\n2\t0.3\n3\t0.8\n4\tnan\n10\t0.95\n5\t0.7\n";
inline const std::string rule_settings = "0.5\n0.75\n2\n";

inline const std::string settings_path = "settings/settings_darci.txt";
inline const std::string efficiency_path = "input_data/ucinnost_kalibrace.txt";

// The run settings' report and the tables' lines.
inline const std::string console_of_tables =
    "pocitam vsechna povodi\n"
    "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
    "X-nasobek: 3.00\t mezni vzdalenost: 2.000000\t mezni CE: 0.900\n"
    "typ pouzite metriky: 1\n"
    "reseni dle Minkowskeho metriky\n"
    "pocet povodi v souboru parametry_modelu.txt: 5\n"
    "pocet parametru modelu: 2\n"
    "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 5\n"
    "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 1\n";

// The two lines of the rules, after the cross-check: 2 and 4 (NaN) below
// 0.5, and besides them 5 (0.7) below 0.75.
inline const std::string rule_lines =
    "pravidla darcu (settings_darci.txt): min_ucinnost_darce 0.5, min_ucinnost_cile 0.75, max_darcu 2\n"
    "ucinnost kalibrace: 2 z 5 povodi pod min_ucinnost_darce (nikdy darci), 3 pod min_ucinnost_cile (mimo skore)\n";

// The deviation file of the run: |transferred / calibrated x 100 - 100|.
//   1: p1 3/4 24 + 1/4 60 = 33 of 15: 120;   p2 4.5 + 3.75 = 8.25 of -3: 375
//   2: p1 19.5 of 20: 2.5;                   p2 1.5 of 2: 25
//   3: p1 10 + 20 = 30 of 24: 25;            p2 -2 + 5 = 3 of 6: 50
//   4: p1 9 + 37.5 = 46.5 of 40: 16.25;      p2 2.25 + 9.375 = 11.625 of 8: 45.3125
//   5: p1 6 + 14.4 = 20.4 of 60: 66;         p2 -1.2 + 3.6 = 2.4 of 15: 84
inline const std::string deviation_file =
    "1.0000\t120.0000\t375.0000\t\n"
    "2.0000\t2.5000\t25.0000\t\n"
    "3.0000\t25.0000\t50.0000\t\n"
    "4.0000\t16.2500\t45.3125\t\n"
    "5.0000\t66.0000\t84.0000\t\n";
inline const std::string donor_count_file = "1\t 2\n2\t 2\n3\t 2\n4\t 2\n5\t 2\n";

}  // namespace donor_rules_fixture
