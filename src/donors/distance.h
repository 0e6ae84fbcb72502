#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/run_settings.h"

// The options of the Minkowski metric, the only metric that has any.
struct metric_options {
    double p = 2.0;
    root_mode_code root_mode = root_mode_code::root;
};
metric_options metric_options_of(const run_settings& settings);

// The metrics over columns 1..n of two rows (column 0, the ID, takes no part).
// Sums and maxima start at 0.0 and take the columns in order.
//   Minkowski    s = sum |a-b|^p; root_mode 1: s^(1/p), root_mode 2: s
//   cosine       1 - sum ab / (sqrt(sum a^2) sqrt(sum b^2)), never below 0.0
//   Chebyshev    max |a-b|
//   Canberra     sum |a-b| / (|a|+|b|), a term with |a|+|b| = 0.0 adding 0.0
//   Bray-Curtis  sum |a-b| / sum |a+b|
double minkowski_distance(const double* a, const double* b, int n, const metric_options& options);
double cosine_distance(const double* a, const double* b, int n, const metric_options& options);
double chebyshev_distance(const double* a, const double* b, int n, const metric_options& options);
double canberra_distance(const double* a, const double* b, int n, const metric_options& options);
double bray_curtis_distance(const double* a, const double* b, int n, const metric_options& options);

// The Minkowski distances of a to a run of rows, the power and the root chosen
// once for the whole run.
void minkowski_scan(const double* a, const double* b, int count, int stride, int n, const metric_options& options,
                    double* out);

// The same for a metric without options: Distance called on each row, inlined.
template <double (*Distance)(const double*, const double*, int, const metric_options&)>
void scan_each(const double* a, const double* b, int count, int stride, int n, const metric_options& options,
               double* out) {
    for (int i = 0; i < count; ++i) out[i] = Distance(a, b + static_cast<std::ptrdiff_t>(i) * stride, n, options);
}

// The table of metrics: per code, the settings report's last line, a name, the
// distance of two rows and the scan of a run of rows. A new metric is its
// function above and its row in distance.cpp.
using pair_distance = double (*)(const double* a, const double* b, int n, const metric_options& options);
// The distances of one row a to `count` rows starting at b, `stride` values
// apart, into out; b[i * stride] is the ID of row i, its values follow.
using distance_scan = void (*)(const double* a, const double* b, int count, int stride, int n,
                               const metric_options& options, double* out);
struct metric_row {
    metric_code code;
    const char* console_line;  // the settings report's last line
    const char* name;
    pair_distance distance;
    distance_scan scan;
};
const metric_row* find_metric(metric_code code);

// The distance between two rows by the metric of the run settings.
double catchment_distance(const double* a, const double* b, int n, const run_settings& settings);

// The smallest distance of the list: a search from +infinity that takes a
// value only when it is strictly smaller, so NaN never wins and an empty list
// gives +infinity.
double minimum_distance(std::span<const double> distances);

// The positions (in list order) of the distances at most x_multiple times the
// minimum; a NaN distance never passes.
std::vector<int> select_candidates(std::span<const double> distances, double x_multiple, double minimum);
