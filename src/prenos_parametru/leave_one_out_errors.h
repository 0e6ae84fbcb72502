#pragma once

#include "engine/donor_pool.h"
#include "prenos_parametru/prediction_interval.h"

// The intervals of a transfer from its own errors: every gauged catchment of
// the pool's table in turn is a leave-one-out target of the same scheme (the
// combination, the settings, the donor rules, the fallback to candidates),
// and the targets that count in scores (min_ucinnost_cile) and received
// parameters give one error per parameter, where it is finite. The pool is
// best made with its curves computed once, since every row is a target. The
// workers share the targets; the figures do not depend on their number.
//
// The same pass gives the smallest distance of each of those targets (where
// it is finite), in table order: how far a gauged catchment typically lies
// from its nearest possible donor under the scheme, against which an
// ungauged catchment's own is judged.
struct leave_one_out_summary {
    prediction_intervals intervals;
    std::vector<double> nearest_distances;
};
// The intervals are those of a cut to a range that misses range_miss[h] of
// parameter h on each side (feasible_range::miss_share).
leave_one_out_summary leave_one_out_intervals(const run_context& run, const donor_pool& pool,
                                              bool fallback_to_candidates, double level,
                                              const std::vector<double>& range_miss, int workers);
