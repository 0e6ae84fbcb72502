#pragma once

#include <string>

#include "support/working_folder.h"

// A finished MD run of five combinations with the gauged tables beside it,
// small enough to work out the baselines, the bootstrap and the scaled
// deviation by hand (docs/verdict.md, "Baselines and the bootstrap" and "Deviation in
// percent of the spread").
//
// Gauged catchments, in the order of parametry_modelu.txt (ID, p1, p2; the
// descriptor table lists them 50 30 20 10 40, with latitude in column 2 and
// longitude in column 3):
//   10: 2, -1 at (0, 0)    20: 4, 1 at (0, 10)    30: 8, 2 at (0, -10)
//   40: 10, 4 at (0, 40)   50: 6, 3 at (0, 25)    (50 is no target of the run)
//
// Each combination deviates by the same d in both parameters, so its score
// is the median of d (a target without donors as +inf):
//   c. 1 (1 2): 10 20 30 40 by 10 20 30 40             score 25
//   c. 2 (1 3): 10 20 30 40 by 40 10 20 50             score 30
//   c. 3 (2 3): 10 20 30 40 by 10, none (no donors), 30, 40   score 35
//   c. 4 (1 4): 40 30 20 10 by 5 5 100 100 (another order)    score 52.5
//   c. 5 (2 4): 10 20 30 by 60 30 45 (three targets)          score 45
// Ranking: 1, 2, 3, 5, 4. The baselines score c. 1's targets 10 20 30 40.
void write_comparison_run(const working_folder& folder);

// The warning every evaluation of the run writes on the error stream: p2 runs
// from -1 to 4.
extern const std::string p2_warning;
// The descriptor table's columns 1, 2 and 4 hold one value in every
// catchment: every evaluation that reads the table warns about them (docs/working_folder.md,
// "Warnings about the data"), before the warnings about the parameters.
extern const std::string constant_column_warnings;
