#pragma once

#include <string>

#include "data/column_names.h"
#include "hledani_deskriptoru/cross_validation.h"
#include "ranking/combination_results.h"

// The cross-validation as the search presents it, beside the in-sample best
// (the combination ranked first over every scored target).

// The console's lines: one per fold (its targets, the combination chosen,
// its training and held-out score), then the cross-validated score beside
// the best's and their difference, the optimism of the selection.
std::string cross_validation_lines(const cross_validated& validated, const combination_result& best,
                                   const column_names& names);

// output_data/hledani_<tag>/krizova_validace_<N>.txt: a tab-separated header
// line, one row per fold and the row "vse": the search over every target (its
// best, its score there) beside the cross-validated score. The descriptor
// columns as the ranking gives them, with the names where the table has them.
std::string cross_validation_file_text(const cross_validated& validated, const combination_result& best,
                                       const column_names& names);

// The section of the search's page.
std::string cross_validation_section(const cross_validated& validated, const combination_result& best,
                                     const column_names& names);
