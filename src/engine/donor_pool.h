#pragma once

#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "donors/andrews_curves.h"
#include "donors/euclidean_index.h"
#include "transfer/weighted_parameters.h"

// What is fixed for the whole run, whichever tool runs it.
struct run_context {
    run_settings settings;
    parameter_lookup parameters;  // the calibrated parameters of the gauged catchments
    andrews_basis basis;
};

// The gauged catchments a target takes its donors from, in the columns of one
// combination: their rows (ID and the combination's normalised values, in
// table order) and, for the Euclidean metric, an index of the rows. Made once
// per combination and shared, read only, by all its targets.
//
// A consumer that passes every row as a target (a search over many
// combinations) has the raw Andrews curve of every row computed here once,
// with the extremes its shift and scaling need; otherwise each target computes
// the curves of its candidates itself, which keeps memory small.
struct donor_pool {
    catchment_table rows;
    euclidean_index index;
    std::vector<double> curves;  // curve_stride values per row, or none
    std::vector<curve_extremes> extremes;

    bool has_curves() const { return !curves.empty(); }
    const double* curve(int row) const { return curves.data() + static_cast<std::size_t>(row) * curve_stride; }
};

enum class pool_curves { per_target, computed_once };
donor_pool make_donor_pool(const run_context& run, catchment_table combination_table, pool_curves curves);
