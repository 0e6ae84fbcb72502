#pragma once

#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "donors/euclidean_index.h"

// The candidates of a target: the smallest distance from it to the rows of a
// pool, and the rows that lie within x_multiple times that distance (the
// limit itself included, a NaN distance never), with their distances, in pool
// order. The target's own row of the pool, if it is one, takes no part.
struct candidate_list {
    double minimum = 0.0;
    std::vector<int> rows;
    std::vector<double> distances;
};

// Scratch space reused from target to target.
struct candidate_scratch {
    std::vector<double> distances;
    std::vector<int> rows;
    near_rows near;
};

// Whether the run's metric is the Euclidean distance (Minkowski with p = 2,
// with or without the root), the one an index serves.
bool is_euclidean(const run_settings& settings);

// `pool` holds the ID and n values per row; `index` is made from it when the
// metric is Euclidean (else empty). target_row is the ID and n values;
// excluded is the target's own row of the pool, or -1.
//
// With an index, only the rows whose plain sum of squared differences lies
// within the candidate limit, widened by far more than the rounding of the
// exact distances can move it, get their exact distances; every other row
// provably can be neither the nearest nor a candidate. Where the bound cannot
// be relied on (sums beyond 2^800, a limit that is not finite, a target value
// that is not finite) every row is measured, as without an index.
void find_candidates(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                     const double* target_row, int excluded, candidate_scratch& scratch, candidate_list& candidates);
