#pragma once

#include <vector>

#include "donors/andrews_curves.h"
#include "donors/candidate_search.h"
#include "donors/md_verdict.h"
#include "donors/nearest_donors.h"
#include "donors/screening.h"
#include "engine/donor_pool.h"

// The road of one target, as data: its candidates among the pool, their
// Andrews curves and screening, and the parameters transferred from its donors,
// by the run's scheme (run.scheme). Under the donor rule "the k nearest" the
// candidates are the k nearest catchments of the pool (donors/nearest_donors),
// every one of them a donor, with no curves, scores or max_darcu. Nothing here
// forms text; each tool's writer does.

// One target. Leave-one-out takes a row of the pool itself (pool_row, which
// is then never its own donor); a catchment outside the pool has pool_row -1.
struct target_request {
    const double* row = nullptr;  // its ID, then its values in the combination's columns
    int pool_row = -1;
    bool deviations = false;      // compare with its calibrated parameters (by its ID)
    bool curves = false;          // keep the scaled curves of the target and the donors
    bool fallback_to_candidates = false;  // no donor: transfer from every candidate instead
    // false: only which candidates are donors is needed, not their scores,
    // which may then be left NaN (for a consumer that reads only the donors
    // and the transfer, such as a search)
    bool scores = true;
};

// Where the transferred parameters come from.
enum class parameter_source { donors, candidates, none };

struct target_result {
    double id = 0.0;
    double minimum_distance = 0.0;
    // Every candidate in pool order: ID, distance and, once screened, score
    // (NaN when the request asks for no scores).
    std::vector<screening_record> candidates;
    bool screened = false;  // false when the method is none: nothing below is set
    // Positions among the candidates, in order, of the donors the target
    // keeps: those that pass the screening, cut to the nearest max_darcu.
    std::vector<int> donors;
    parameter_source source = parameter_source::none;
    // The records the parameters were transferred from (the donors, or the
    // candidates when falling back, cut like the donors), a distance of 0
    // given as 1e-12.
    std::vector<screening_record> transfer_records;
    std::vector<double> parameters;  // per parameter, by the scheme's combination rule; NaN without donors
    std::vector<double> deviations;  // per parameter, when asked for
    // When asked for, and the donors were screened: the target's scaled curve,
    // then that of each catchment of transfer_records, curve_points apiece.
    std::vector<double> curves;

    int candidate_count() const { return static_cast<int>(candidates.size()); }
    int donor_count() const { return static_cast<int>(donors.size()); }
};

// Scratch space of one worker, reused from target to target.
struct target_workspace {
    candidate_scratch scratch;
    candidate_list found;
    std::vector<const double*> raw_curves;
    std::vector<curve_extremes> extremes;
    andrews_table scaled;
    md_verdict_scratch verdicts;
    std::vector<double> candidate_ids;
    std::vector<const double*> donor_parameters;  // of the transfer records, in their order
    std::vector<int> fallback;  // the candidates a target without donors takes instead
    nearest_list nearest;       // under the donor rule "the k nearest"
    combination_scratch combining;
    target_result result;  // for a consumer that takes one result at a time
};

// Computes the target's pass into `result` (its vectors reused), by the
// run's scheme or by the one given.
void compute_target(const run_context& run, const donor_pool& pool, const target_request& target,
                    target_workspace& workspace, target_result& result);
void compute_target(const run_context& run, const transfer_scheme& scheme, const donor_pool& pool,
                    const target_request& target, target_workspace& workspace, target_result& result);
