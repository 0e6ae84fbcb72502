#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "engine/target_pass.h"
#include "prenos/chosen_combination.h"
#include "prenos/transferred_catchment.h"

// The texts of prenos_parametru, formed from what its stages return: its
// console lines (after those it shares with vyber_donoru) and its two tables.

// Where a catchment's parameters came from, as the tables and the console
// name it: "darci", "kandidati" (every candidate, for want of donors), "zadne".
const char* source_label(parameter_source source);


// The combination applied: where the evaluation chose it, a line naming the
// evaluation's file and rank, then its number and its descriptors (their
// names where the descriptor tables give them).
std::string chosen_combination_lines(const chosen_combination& chosen, const column_names& descriptor_names);

// The count of ungauged catchments, then an empty line before their lines.
std::string ungauged_table_line(const catchment_table& ungauged_table);

// One line per catchment: its ID, its smallest distance, its number of donors
// and, when the parameters did not come from donors, their source.
std::string catchment_line(const target_result& result);

// The two tables: a tab-separated header line, then one line per catchment in
// file order; ID "%.0f", the parameters and their bounds "%.6g" ("nan" for any
// NaN). The parameters' columns are named as parametry_modelu.txt names them,
// else p1 .. pc.
std::string transferred_parameters_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                        const column_names& parameter_names);
std::string parameter_ranges_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                  const column_names& parameter_names);

// With --interval, the third table: header ID, then "<name>_dolni
// <name>_horni" per parameter; per catchment the bounds of its intervals.
std::string prediction_intervals_text(const std::vector<transferred_catchment>& catchments, int parameter_count,
                                      const column_names& parameter_names);

// The closing lines: the catchments without donors and without parameters,
// with --interval (intervals not null) the errors the intervals came from,
// then the files written into the folder.
std::string transfer_summary(const std::vector<transferred_catchment>& catchments, const std::string& folder,
                             const std::string& method_tag, const prediction_intervals* intervals,
                             const column_names& parameter_names);
