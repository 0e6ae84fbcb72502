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
    std::vector<int> order;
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

// The pieces the candidates and the nearest catchments (donors/
// nearest_donors.h) share.
//
// The bound of the plain sums within which a Euclidean search through the
// index measures exact distances, for rows sought within `multiple` (at least
// 1) times the smallest distance, or the count-th smallest: a squared distance
// differs from its plain sum by less than (2n + 3) units of 2^-53 of itself (a
// square is within 0.54 ulp of its true value either way, each addition of
// non-negative terms within half an ulp), so a row whose plain sum exceeds
// max(multiple, 1) (squared with the root) times that sum, widened by far more
// than those errors and those of the root, lies beyond. Sums below 2^-900,
// where relative error bounds fail, are measured whatever the bound.
sum_bound euclidean_sum_bound(const run_settings& settings, double multiple, int n);
// Whether the bound can be relied on from that smallest sum: not beyond 2^800,
// and its bound finite.
bool bound_holds(const sum_bound& bound, double smallest);
// Whether a target's n values are all finite (the index's bound needs them so).
bool all_finite(const double* target_row, int n);
// Every row of the pool but the excluded one measured by the run's metric, in
// pool order, into scratch.distances (the i-th is pool row i, or i + 1 from
// the excluded one on).
void measure_every_row(const run_settings& settings, const catchment_table& pool, const double* target_row,
                       int excluded, candidate_scratch& scratch);
// The exact Euclidean distances of the rows an index walk found
// (scratch.near), into scratch.rows (ascending where asked) and
// scratch.distances.
void measure_near_rows(const run_settings& settings, const catchment_table& pool, const double* target_row,
                       candidate_scratch& scratch, bool ascending = true);
