#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "hledani/forward_selection.h"

// output_data/hledani_<tag>/postupne.html: the page of a forward selection,
// self-contained like the evaluation's report page. The steps in order, each
// with the descriptor it added, the set's descriptors, score and share of
// targets with donors, and the runner-up of the step (the second best set it
// weighed); a bar chart of the steps' scores; and why the selection ended.
// Descriptors by their names where the table gives them.
std::string forward_page_html(const forward_selection_result& selection, const std::string& method_tag,
                              const std::vector<int>& pool, int targets, const column_names& names);

// Why the selection ended, as the console and the page say it.
std::string forward_end_text(const forward_selection_result& selection, const column_names& names);
