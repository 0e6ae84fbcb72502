#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "hledani_deskriptoru/combination_search.h"
#include "scoring/combination_score.h"

// --detail: what the leave-one-out of one combination gives each target, the
// table that a search otherwise keeps only as the score. Every target, in
// target order, those the donor rules leave out of scores too (marked so).
struct detail_row {
    double id = 0.0;
    double efficiency = 0.0;  // from the efficiency table, where it was given
    int donors = 0;
    bool scored = true;       // counts in the score (min_ucinnost_cile)
    std::vector<double> transferred;
    std::vector<double> calibrated;
    std::vector<double> deviations;  // as the score takes them (add_target_outcome)
};

struct combination_detail {
    combination columns;
    bool has_efficiency = false;
    int parameter_count = 0;
    std::vector<detail_row> rows;
    combination_summary summary;  // the score over the scored targets
};

combination_detail detail_of(const search_context& context, const combination& columns);

// output_data/hledani_<tag>/detail_<c1>_<c2>_...txt: tab-separated, a header
// "ID [ucinnost] pocet_daru zdroj ve_skore prenos_<p>.. kalibrace_<p>..
// odchylka_<p>.." (<p> the parameter's name where the table names it, else
// p1, p2, ...), then one line per target: the ID as "%.0f", the efficiency,
// parameters and deviations as "%.6g" with "nan" for any NaN (R's read.delim
// and NumPy's genfromtxt read it), zdroj "darci" or "zadne", ve_skore 1 or 0.
std::string detail_file_text(const combination_detail& detail, const column_names& parameter_names);

// Its path in the search's folder, named after the set's members, and where
// the search names a scheme of its own after its donor rule and combination
// rule too (detail_1_2_3_6_k10_median.txt).
std::string detail_file(const std::string& folder, const combination& columns, const transfer_scheme* scheme);
