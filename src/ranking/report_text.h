#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ranking/combination_results.h"

// A statistic as the report files write it: "%.4f", and "nan" for any NaN.
std::string statistic_text(double value);

// A transfer scheme in the reports: its donor rule, "kandidati" (the
// candidates' rule of vyber_donoru) or "k<K>" (the K nearest), and its
// combination rule, "kandidati prumer", "k8 median".
std::string scheme_text(const transfer_scheme& scheme);
// A combination by its descriptors (their names where the table gives them)
// and, where it names one, its scheme: "5 7 12 polohax32 / k8 median".
std::string set_label(const column_names& names, const combination_result& result);

// output_data/vyhodnoceni_<tag>.txt: a tab-separated header line, then one
// line per combination in rank order: rank, combination number, one column per
// descriptor, targets, targets without donors, score, and for every parameter
// p its median, mean, 90th percentile and count of non-finite deviations.
std::string ranking_file_text(const run_evaluation& evaluation, const std::vector<std::size_t>& order);

// What the console shows: the method, the counts, the lines passed over for
// repeated IDs, and the best combinations (at most table_rows) as an aligned
// table.
std::string console_report(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                           std::size_t table_rows);

// The best combinations (at most table_rows) under their title, as an aligned
// table: rank, number, columns, targets, targets without donors, score, share,
// and with the comparison the interval of the score and the share of
// resamples in which rank 1 scores lower.
std::string best_combinations_table(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                                    std::size_t table_rows);

// With the comparison. Its schemes as the console shows them: "c. <number>"
// for the best combination, the baselines' names with spaces.
std::string scheme_label(const scheme_result& scheme, const run_comparison& comparison);

// The console's table of the schemes under its title.
std::string comparison_table(const run_evaluation& evaluation);

// output_data/vyhodnoceni_<tag>_srovnani.txt: a tab-separated header line,
// then one line per scheme: its name, targets, targets without donors, score,
// share with donors, the interval of the score and the median of each
// parameter, numbers as the ranking writes them.
std::string comparison_file_text(const run_evaluation& evaluation);
