#pragma once

#include <string>
#include <vector>

#include "ranking/combination_results.h"

// The verdict of the comparison in words: the best combination against each
// baseline under both deviation measures, percent of the calibrated value
// ("procenta") first, percent of the spread ("rozpeti") second, whatever
// the ranking measures by.

// The schemes of the comparison under one measure.
const std::vector<scheme_result>& schemes_under(const run_comparison& comparison, deviation_kind kind);

// The baselines (by their labels) whose verdicts differ between the two
// measures, where both give one.
std::vector<std::string> baselines_with_differing_verdicts(const run_comparison& comparison);

// Why the scaled measure decides where the two disagree, as one sentence.
extern const char measure_advice[];

// How spatial proximity's cross-validated k and rule were chosen, as one
// sentence without its line end ("" without coordinates).
std::string proximity_choice_text(const run_comparison& comparison);

// The console's lines below the table of the schemes: the other measure's
// scores and intervals, k of spatial proximity with k donors and how its
// cross-validated k and rule were chosen, the heading of the verdicts, one
// line per baseline, where the measures' verdicts differ one line saying so,
// and the recommendation ("doporuceni: prenos_parametru ...") where there is one.
std::string verdict_lines(const run_evaluation& evaluation);
