#pragma once

#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "common/transfer_scheme.h"
#include "data/donor_rules.h"
#include "donors/andrews_curves.h"
#include "donors/euclidean_index.h"
#include "weighted_mean/combination_rules.h"
#include "weighted_mean/weighted_parameters.h"

// What is fixed for the whole run, whichever tool runs it.
struct run_context {
    run_settings settings;
    parameter_lookup parameters;  // the calibrated parameters of the gauged catchments
    andrews_basis basis;
    donor_rules rules;            // per row of the gauged descriptor table
    transfer_scheme scheme;       // the donor rule and the combination rule; the default: vyber_donoru's
    // What the combination rules other than the mean need of the calibrated
    // parameters (make_parameter_traits over the rows that may be donors);
    // empty where the scheme combines by the mean.
    parameter_traits traits;
};

// The gauged catchments a target takes its donors from, in the columns of one
// combination: their rows (ID and the combination's normalised values, in
// table order) and, for the Euclidean metric, an index of the rows. Made once
// per combination and shared, read only, by all its targets.
//
// Only the catchments the donor rules allow as donors are rows of the pool:
// the others are left out of the distances altogether, so the smallest
// distance and the candidates are those among the allowed ones. Such a
// catchment can still be a leave-one-out target, from outside the pool.
//
// A consumer that passes every row as a target (a search over many
// combinations) has the raw Andrews curve of every row computed here once,
// with the extremes its shift and scaling need; otherwise each target computes
// the curves of its candidates itself, which keeps memory small. Such a
// consumer refills one pool from combination to combination, so that the
// curves' buffer is allocated once, not once per combination.
struct donor_pool {
    catchment_table rows;
    euclidean_index index;
    // curve_stride values per row, at the row's slot, when extremes has one
    // entry per row (the buffer may be longer: it only grows, from pool to pool)
    std::vector<double> curves;
    std::vector<int> curve_slots;
    std::vector<curve_extremes> extremes;
    // When the rules leave rows out: the whole combination table, and per row
    // of it its row in the pool or -1. Otherwise both empty: the pool is the
    // whole table.
    catchment_table whole_table;
    std::vector<int> pool_rows;
    // Per row: its calibrated parameters (its ID, then the parameters) in the
    // run's parameter table, or null when that table has no row of its ID; and
    // the IDs they were found for, so that a refilled pool with the same
    // catchments finds them again without looking them up.
    std::vector<const double*> parameter_rows;
    std::vector<double> parameter_ids;

    bool has_curves() const { return !extremes.empty(); }
    const double* curve(int row) const {
        return curves.data() + static_cast<std::size_t>(curve_slots[static_cast<std::size_t>(row)]) * curve_stride;
    }

    int table_row_count() const { return pool_rows.empty() ? rows.rows : whole_table.rows; }
    // Row r of the combination table as a leave-one-out target: its values,
    // and its row in the pool (-1 for a catchment that is no donor).
    const double* table_row(int r) const {
        return pool_rows.empty() ? rows.row(r).data() : whole_table.row(r).data();
    }
    int pool_row_of(int r) const { return pool_rows.empty() ? r : pool_rows[static_cast<std::size_t>(r)]; }
    // The calibrated parameters of pool row `row`, whose ID is `id`.
    const double* parameters_of(const run_context& run, int row, double id) const {
        const double* found = parameter_rows[static_cast<std::size_t>(row)];
        return found != nullptr ? found : run.parameters.row(id).data();
    }
};

// The combination table's rows are those of the gauged descriptor table, to
// which run.rules refer.
enum class pool_curves { per_target, computed_once };
donor_pool make_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves);
// The same into an existing pool, whose buffers are reused.
void fill_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves,
                     donor_pool& pool);
