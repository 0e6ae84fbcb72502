#pragma once

#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "donors/candidate_search.h"
#include "donors/euclidean_index.h"

// The donor rule "the k nearest": a target's donors are the k rows of the pool
// nearest to it by the run's metric, with no multiple of the smallest distance
// and no screening. Only rows at a finite distance are near at all; of rows
// at equal distance the earlier in the pool (the table's order) is the nearer.
// The list for the largest k serves every smaller k: its first k.

// Rows of the pool, nearest first; by_row holds their positions in the list
// in pool order.
struct nearest_list {
    std::vector<int> rows;
    std::vector<double> distances;
    std::vector<int> by_row;
};

// The `count` nearest rows other than `excluded` (fewer where the pool has
// fewer at a finite distance), as find_candidates measures them: under the
// Euclidean metric through the index, exactly (the rows whose plain sums lie
// within the widened bound of the count-th smallest get their exact
// distances, every other row provably lies farther than count rows); where
// the index's bound cannot be relied on, and under any other metric, every
// row is measured.
void find_nearest(const run_settings& settings, const catchment_table& pool, const euclidean_index& index,
                  const double* target_row, int excluded, int count, candidate_scratch& scratch,
                  nearest_list& nearest);

// The first k of the list (all where it holds fewer) as a target's candidates:
// in pool order, with the smallest distance (+infinity without any row).
void take_nearest(const nearest_list& nearest, int k, candidate_list& donors);
