#pragma once

#include <cstddef>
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
    // The errors of the lower and the upper rank; -inf and +inf on a side
    // whose rank falls outside 1..n, which the interval then leaves unbounded
    // (the feasible range bounds it).
    double low = 0.0;
    double high = 0.0;
};

// The error of one transfer on the scale (not finite where the values allow none).
double transfer_error(error_scale scale, double calibrated, double transferred);

// The finite-sample ranks of split conformal prediction, counted from 1, for n
// errors and probability P: floor((n + 1)(1 - P) / 2) below and ceil((n + 1)(1
// + P) / 2) above. The calibrated value then falls below the error of the
// lower rank with probability at most lower / (n + 1), above that of the upper
// with at most (n + 1 - upper) / (n + 1), so the interval holds it with
// probability at least P for any n. A rank of 0 or n + 1 means no bound on
// that side. (n + 1) times the level is taken within 1e-9 of a whole number
// as that number: 0.9 has no exact double, and 20 x 0.05 must give rank 1.
struct conformal_ranks {
    long long lower = 0;
    long long upper = 0;
};
conformal_ranks conformal_ranks_of(std::size_t n, double level);

// The errors of those ranks, n errors sorted ascending: -inf for a lower rank
// of 0, +inf for an upper rank of n + 1 (both without errors).
void conformal_quantiles(const std::vector<double>& sorted_errors, double level, double& low, double& high);

// The interval of probability `level` from the finite errors (any order).
parameter_interval fit_interval(error_scale scale, std::vector<double> errors, double level);

// The bounds around a transferred value: t * exp(low), t * exp(high) on the
// logarithmic scale, t + low, t + high on the additive one (0 or an infinity
// for a side without a bound); NaN for a NaN t or an interval without errors.
void interval_bounds(const parameter_interval& interval, double transferred, double& lower, double& upper);

// The intervals of a transfer: the probability P and one interval per parameter.
struct prediction_intervals {
    double level = 0.0;
    std::vector<parameter_interval> parameters;
};
