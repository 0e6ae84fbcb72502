#pragma once

#include <vector>

// A prediction interval for a transferred parameter, built from the errors
// that the same transfer scheme makes on the gauged catchments by
// leave-one-out (split conformal prediction): if an ungauged catchment is
// like the scored gauged ones, its calibrated value would lie within the
// interval with probability P.

// The scale of a parameter's errors. Where every calibrated value of the
// possible donors is above 0, and so every transferred value (their weighted
// mean), the error is ln(calibrated) - ln(transferred) and the interval is
// multiplicative: positive, skewed parameters (store capacities, time
// constants) err in proportion to their size, so one relative band fits small
// and large values alike. Otherwise (a parameter such as GR4J X2, which
// changes sign, has no logarithm) the error is calibrated - transferred and
// the interval additive, in the parameter's units.
enum class error_scale { logarithmic, additive };

struct parameter_interval {
    error_scale scale = error_scale::additive;
    int error_count = 0;  // the finite errors it was built from
    double low = 0.0;     // the quantile of the errors at (1 - P) / 2
    double high = 0.0;    // and at (1 + P) / 2
};

// The error of one transfer on the scale (not finite where the values allow none).
double transfer_error(error_scale scale, double calibrated, double transferred);

// The empirical quantile of n errors sorted ascending at a level: the error
// of rank ceil((n + 1) * level), counted from 1 and clamped to 1..n, the
// finite-sample rank with which the interval keeps its probability for any n.
// NaN without errors.
double conformal_quantile(const std::vector<double>& sorted_errors, double level);

// The interval of probability `level` from the finite errors (any order).
parameter_interval fit_interval(error_scale scale, std::vector<double> errors, double level);

// The bounds around a transferred value: t * exp(low), t * exp(high) on the
// logarithmic scale, t + low, t + high on the additive one; NaN for a NaN t or
// an interval without errors.
void interval_bounds(const parameter_interval& interval, double transferred, double& lower, double& upper);

// The intervals of a transfer: the probability P and one interval per parameter.
struct prediction_intervals {
    double level = 0.0;
    std::vector<parameter_interval> parameters;
};
