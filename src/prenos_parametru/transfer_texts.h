#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "common/catchment_table.h"
#include "engine/target_pass.h"
#include "prenos_parametru/chosen_combination.h"
#include "prenos_parametru/far_targets.h"
#include "prenos_parametru/feasible_range.h"
#include "prenos_parametru/transferred_catchment.h"
#include "weighted_mean/weighted_parameters.h"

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

// With --interval, the fourth table: header "ID minimalni_vzdalenost
// percentil daleko"; per catchment its smallest distance ("%f"), its
// percentile among the gauged catchments' ("%.1f", nan where the distance is
// not finite) and 1 when it lies beyond their 95th percentile, else 0.
std::string far_targets_text(const std::vector<transferred_catchment>& catchments);

// With --darci: header "ID ID_darce vzdalenost vaha [ucinnost] <parameters>",
// then per catchment in file order one line per catchment its parameters came
// from, in their order: the two IDs ("%.0f"), the distance, the normalised
// weight, the source's calibration efficiency (where the efficiency table is
// given: efficiency not null) and its calibrated parameters, each value as
// the shortest text that reads back to the same double ("nan" for NaN). A
// catchment without parameters has no line.
std::string donor_rows_text(const std::vector<transferred_catchment>& catchments, const parameter_lookup& parameters,
                            const std::unordered_map<double, double>* efficiency, const column_names& parameter_names);

// What the closing lines say beyond the counts, each part null when not asked for.
struct summary_parts {
    const prediction_intervals* intervals = nullptr;  // --interval
    const feasible_range* range = nullptr;            // with it, the range the intervals were cut to
    const nearest_distance_reference* distances = nullptr;  // with it, the gauged smallest distances
    bool donor_rows = false;                          // --darci
    bool mapped = false;                              // --souradnice: the GeoJSON and the page
};

// The closing lines: the catchments without donors and without parameters;
// with --interval the errors the intervals came from, the range they were cut
// to, the parameters whose intervals span most of it, and the catchments far
// from the gauged ones; then the files written into the folder.
std::string transfer_summary(const std::vector<transferred_catchment>& catchments, const std::string& folder,
                             const std::string& method_tag, const summary_parts& parts,
                             const column_names& parameter_names);
