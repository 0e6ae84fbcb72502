#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "hledani_deskriptoru/forward_selection.h"

// output_data/hledani_<tag>/postupne.html: the page of a forward selection,
// self-contained like the evaluation's report page. The steps in order, each
// with the descriptor it added, the set's descriptors, score and share of
// targets with donors, and the runner-up of the step (the second best set it
// weighed); a bar chart of the steps' scores; and why the selection ended.
// The steps' sets are the first combinations of the evaluation, in step
// order; with its comparison the bars get the intervals' whiskers and the
// baselines' lines, the table the intervals and each step's share of
// resamples in which it beats the step before, and the schemes their table.
// Descriptors by their names where the evaluation has them.
std::string forward_page_html(const forward_selection_result& selection, const run_evaluation& evaluation,
                              const std::vector<int>& pool, int targets);

// Why the selection ended, as the console and the page say it.
std::string forward_end_text(const forward_selection_result& selection, const column_names& names);
