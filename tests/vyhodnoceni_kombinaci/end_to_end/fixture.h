#pragma once

#include <string>

#include "support/working_folder.h"

// A finished run of five combinations of two descriptors over four targets
// with two parameters, small enough to work out every figure by hand:
//
// The rules are those of docs/vyhodnoceni_kombinaci.md, "What it computes": the median of a
// parameter counts a target without donors as +inf and leaves out a
// non-finite deviation of a target with donors; mean, P90 and nan/inf are over
// the finite deviations as before; the score is the mean of the medians.
//
// - combination 1 (1 2): target 2 without donors (nan), target 3 with a
//   calibrated parameter 2 of 0 (inf). Parameter 1: 10 20 30 and target 2's
//   inf, median (20 + 30) / 2 = 25; mean 20, P90 at rank 1.8 of 10 20 30 = 28,
//   one nan/inf. Parameter 2: 20 40 and target 2's inf (target 3's inf left
//   out), median 40; mean 30, P90 at rank 0.9 = 38, two nan/inf.
//   Score (25 + 40) / 2 = 32.5; 3 of 4 targets with donors, share 0.75.
// - combination 2 (3 4): two runs; the second, which wins, gives parameter 1
//   5 15 25 35 (median 20, mean 20, P90 at rank 2.7 = 32) and parameter 2
//   10 20 30 40 (median 25, mean 25, P90 37). Score 22.5, share 1. Target 2 had
//   no donors in the first run only. 4 deviation and 4 donor-count lines passed over.
// - combination 3 (2 4): folder without result files, 0 targets, no score.
// - combination 4 (1 3): the files of combination 1 again, a full tie with it.
// - combination 5 (2 3): the deviations of combination 1, but target 2 has
//   donors, so its nan is left out: parameter 1 10 20 30 (median 20),
//   parameter 2 20 40 (median 30), score 25, share 1: the one that served every
//   target now ranks ahead of the two that failed one.
//
// Ranking: 2, 5, 1, 4, 3. The combination list has a blank second line.
void write_example_run(const working_folder& folder, const std::string& method_tag, int settings_method);

extern const std::string example_ranking_file;  // output_data/vyhodnoceni_<tag>.txt
extern const std::string example_ranking_table;  // the console table with its title

// The console of a successful run of the example.
std::string example_console(const std::string& method_tag);

std::string deviation_path(int combination, const std::string& method_tag);
std::string donor_count_path(int combination, const std::string& method_tag);
