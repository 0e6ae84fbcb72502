#pragma once

#include <string>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "data/cross_check.h"
#include "data/descriptor_combinations.h"
#include "data/donor_rules.h"

// The console lines of the stages of a run, formed from what the stages
// return; the tools' drivers print them in the order of a run.

// The report of the run settings, right after they are read.
std::string run_settings_report(const run_settings& settings);

// The two lines of each catchment table: its catchments and its values per row.
std::string parameter_table_report(const catchment_table& parameter_table);
std::string descriptor_table_report(const catchment_table& descriptor_table);

// The line of the cross-check when the tables have different row counts ("" when equal).
std::string row_count_line(row_count_order order);
// A line of the error log.
std::string error_log_line(const catchment_fault& fault);

// The donor rules and how many gauged catchments they leave out as donors and
// as scored targets, in every tool that reads them; "" when no rule applies.
std::string donor_rules_lines(const donor_rules& rules);

// "testovane n-tice deskriptoru, kde n=<n>"
std::string descriptor_settings_line(const descriptor_settings& settings);

// The lines that open a combination: the text, then its columns each with a tab.
std::string combination_announcement(const combination& columns);

// The lines that open a target: an empty line, then its ID.
std::string target_announcement(double target_id);

// "minimalni vzdalenost: ..." and "pocet minimalnich vzdalenoti: ..."
std::string candidate_search_report(double minimum, int candidate_count);

// The method's line of the donor count (CE's after its own first line).
std::string donor_count_report(const method_row& method, double limit, int donor_count);
