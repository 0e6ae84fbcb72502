#pragma once

#include <cstddef>
#include <vector>

// A prediction interval for a transferred parameter, built from the errors
// that the same transfer scheme makes on the gauged catchments by
// leave-one-out (split conformal prediction), and cut to the parameter's
// feasible range (feasible_range.h): if an ungauged catchment is like the
// gauged ones, its calibrated value lies within the cut interval with
// probability at least P.
//
// The cut costs probability where the range is that of the m calibrated
// values: a further value like them lies below their smallest with
// probability 1/(m + 1), and above their largest with as much, and the cut
// moves an end of the interval there. Each side's share of misses, (1 - P) / 2,
// is therefore split: 1/(m + 1) for the range, the rest for the errors' rank.
// Where 1/(m + 1) alone exceeds (1 - P) / 2 (m + 1 < 2 / (1 - P), fewer than
// 19 values at P = 0.9), no cut to that range can hold P: the interval is
// then not cut and takes the errors' rank alone. The model's own bounds
// (meze_parametru.txt) hold every value and cost nothing.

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
    // (the feasible range bounds it where it is cut).
    double low = 0.0;
    double high = 0.0;
    bool cut = true;  // cut to the feasible range
};

// The error of one transfer on the scale (not finite where the values allow none).
double transfer_error(error_scale scale, double calibrated, double transferred);

// The finite-sample ranks of split conformal prediction, counted from 1, for n
// errors, probability P and the share a of each side that the errors may
// miss: floor((n + 1) a) below and ceil((n + 1)(1 - a)) above, a = (1 - P) / 2
// less what the cut to the range misses (above). The calibrated value then
// falls below the error of the lower rank with probability at most
// lower / (n + 1), above that of the upper with at most (n + 1 - upper) /
// (n + 1), at most a each for any n. A rank of 0 or n + 1 means no bound on
// that side. (n + 1) a is taken within 1e-9 of a whole number as that number:
// 0.9 has no exact double, and 20 x 0.05 must give rank 1.
struct conformal_ranks {
    long long lower = 0;
    long long upper = 0;
};
conformal_ranks conformal_ranks_of(std::size_t n, double side_share);

// Each side's share for the errors at probability P, where the cut to the
// range misses range_miss on each side (0 for the model's bounds, 1/(m + 1)
// for the range of m calibrated values); NaN where the cut alone misses more
// than (1 - P) / 2 and the interval must not be cut.
double side_share_of(double level, double range_miss);

// The errors of the ranks of a side's share, n errors sorted ascending: -inf
// for a lower rank of 0, +inf for an upper rank of n + 1 (both without errors).
void conformal_quantiles(const std::vector<double>& sorted_errors, double side_share, double& low, double& high);

// The interval of probability `level` from the finite errors (any order),
// cut to a range that misses range_miss on each side, or not cut.
parameter_interval fit_interval(error_scale scale, std::vector<double> errors, double level, double range_miss = 0.0);

// The bounds around a transferred value: t * exp(low), t * exp(high) on the
// logarithmic scale, t + low, t + high on the additive one (0 or an infinity
// for a side without a bound); NaN for a NaN t or an interval without errors.
void interval_bounds(const parameter_interval& interval, double transferred, double& lower, double& upper);

// The intervals of a transfer: the probability P and one interval per parameter.
struct prediction_intervals {
    double level = 0.0;
    std::vector<parameter_interval> parameters;
};
