#include "donors/andrews_curves.h"

#include <cmath>
#include <limits>
#include <utility>

#include "donors/point_pairs.h"

andrews_basis make_andrews_basis(int combination_size) {
    andrews_basis basis;
    // The grid is a running sum from -3.1714 in steps of 0.0314, not start +
    // i * step: its points carry the sum's rounding (t_100 is about 5.8e-15).
    double running = -3.1714;
    for (int i = 0; i < curve_points; ++i) {
        running += 0.0314;
        basis.t.push_back(running);
    }
    basis.term_count = combination_size > 1 ? combination_size - 1 : 0;
    basis.terms.assign(static_cast<std::size_t>(curve_stride) * basis.term_count, 0.0);
    for (int i = 0; i < curve_points; ++i)
        for (int j = 0; j < basis.term_count; ++j) {
            // Term j belongs to x_w with w = j + 2: sin(k t) for even w and
            // cos(k t) for odd w, k = w / 2, the argument formed as the real k
            // times t_i.
            const int w = j + 2;
            const double argument = static_cast<double>(w / 2) * basis.t[i];
            basis.terms[(static_cast<std::size_t>(i / 2) * basis.term_count + j) * 2 + i % 2] =
                w % 2 == 0 ? std::sin(argument) : std::cos(argument);
        }
    return basis;
}

namespace {

// f(t_i) for one row: the terms summed in order into a sum that starts at 0
// (sine before cosine of each k), the first term x1/sqrt(2) added last. The
// number of terms is a template argument for the usual combination sizes, so
// the coefficients stay in registers across the points.
template <int Terms>
void curve_of_row_with(const andrews_basis& basis, const double* row, int terms, double* curve) {
    if constexpr (Terms >= 0) terms = Terms;
    const double first = row[1] / std::pow(2.0, 0.5);
    const double* pair_terms = basis.terms.data();
    for (int p = 0; p < curve_pairs; ++p, pair_terms += 2 * terms) {
        point_pair sum = {0.0, 0.0};
        for (int j = 0; j < terms; ++j) sum += row[j + 2] * load_pair(pair_terms + 2 * j);
        store_pair(curve + 2 * p, sum + first);
    }
}

template <int... Terms>
void curve_of_row_dispatch(const andrews_basis& basis, const double* row, double* curve,
                           std::integer_sequence<int, Terms...>) {
    const int terms = basis.term_count;
    if (!((terms == Terms ? (curve_of_row_with<Terms>(basis, row, terms, curve), true) : false) || ...))
        curve_of_row_with<-1>(basis, row, terms, curve);
}

}  // namespace

void raw_curve(const andrews_basis& basis, const double* row, double* curve) {
    curve_of_row_dispatch(basis, row, curve, std::make_integer_sequence<int, 16>{});
}

// Both results are the same in whatever order the points are searched, so the
// search runs on pairs of points.
curve_extremes extremes_of(const double* curve) {
    point_pair lowest = {0.0, 0.0};
    point_pair highest = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int p = 0; p + 1 < curve_pairs; ++p) {
        const point_pair values = load_pair(curve + 2 * p);
        lowest = values < lowest ? values : lowest;
        highest = values > highest ? values : highest;
    }
    curve_extremes extremes{lowest[0], highest[0]};
    for (const double value : {lowest[1], curve[curve_points - 1]})
        if (value < extremes.shift) extremes.shift = value;
    for (const double value : {highest[1], curve[curve_points - 1]})
        if (value > extremes.largest) extremes.largest = value;
    return extremes;
}

double common_maximum(const std::vector<curve_extremes>& extremes) {
    double maximum = 0.0;
    for (const curve_extremes& curve : extremes) {
        const double shifted_largest = curve.largest - curve.shift;
        if (shifted_largest > maximum) maximum = shifted_largest;
    }
    return maximum;
}

void scale_curve(const double* raw, double shift, double maximum, double* curve) {
    // A maximum of 0 means every shifted curve is 0: they stay as they are.
    if (maximum == 0.0) {
        for (int p = 0; p < curve_pairs; ++p) store_pair(curve + 2 * p, load_pair(raw + 2 * p) - shift);
        return;
    }
    const point_pair divisor = {maximum, maximum};
    for (int p = 0; p < curve_pairs; ++p) store_pair(curve + 2 * p, (load_pair(raw + 2 * p) - shift) / divisor);
}

void scale_curves(const std::vector<const double*>& raw_curves, const std::vector<curve_extremes>& extremes,
                  andrews_table& table) {
    table.curve_count = static_cast<int>(raw_curves.size());
    // The buffer only grows: every value in use is written below.
    const std::size_t needed = static_cast<std::size_t>(table.curve_count) * curve_stride;
    if (table.values.size() < needed) table.values.resize(needed);
    const double maximum = common_maximum(extremes);
    for (int c = 0; c < table.curve_count; ++c)
        scale_curve(raw_curves[static_cast<std::size_t>(c)], extremes[static_cast<std::size_t>(c)].shift, maximum,
                    table.curve(c));
}

void compute_andrews_curves(const andrews_basis& basis, const double* target_row,
                            const std::vector<const double*>& candidate_rows, andrews_table& table) {
    std::vector<double> raw(static_cast<std::size_t>(candidate_rows.size() + 1) * curve_stride);
    std::vector<const double*> raw_curves;
    std::vector<curve_extremes> extremes;
    for (std::size_t c = 0; c <= candidate_rows.size(); ++c) {
        double* curve = raw.data() + c * curve_stride;
        raw_curve(basis, c == 0 ? target_row : candidate_rows[c - 1], curve);
        raw_curves.push_back(curve);
        extremes.push_back(extremes_of(curve));
    }
    scale_curves(raw_curves, extremes, table);
}
