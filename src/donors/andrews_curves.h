#pragma once

#include <vector>

// Andrews curves on the grid of 201 points t from -3.14 to 3.14:
//   f(t) = x1/sqrt(2) + x2 sin t + x3 cos t + x4 sin 2t + x5 cos 2t + ...
inline constexpr int curve_points = 201;

// The pairs of points the per-point loops run over: 101, the last of them
// holding point 200 and a padding point that no result takes.
inline constexpr int curve_pairs = (curve_points + 1) / 2;
inline constexpr int curve_stride = 2 * curve_pairs;

// The t grid and the terms sin t, cos t, sin 2t, cos 2t, ... at its points,
// for a combination of n descriptors: term j multiplies x_(j+2). Built once
// per run, since sin(k * t_i) is the same value whichever curve asks for it.
struct andrews_basis {
    std::vector<double> t;  // t_0 .. t_200
    int term_count = 0;     // n - 1
    // Pair after pair of points, each with every term of both points:
    // terms[(p * term_count + j) * 2 + lane] is term j at point 2p + lane.
    std::vector<double> terms;
};
andrews_basis make_andrews_basis(int combination_size);

// The curve of one row (its ID, then n values) before any shift or scaling,
// curve_stride values. A curve depends on its row alone, so the curves of the
// catchments of a combination are computed once and shared by every target.
void raw_curve(const andrews_basis& basis, const double* row, double* curve);

// What the shift and the scaling need of a curve: its minimum by a search from
// 0 that takes only a strictly smaller value (0 for a curve whose values are
// all >= 0), and its largest non-NaN value (-infinity when there is none).
struct curve_extremes {
    double shift;
    double largest;
};
curve_extremes extremes_of(const double* curve);

// andrews_table: curve 0 is the target's, curve j + 1 candidate j's, each of
// 201 values (and one of padding), after the shift and the common scaling.
struct andrews_table {
    int curve_count = 0;
    std::vector<double> values;  // curve after curve, curve_stride apart; the first curve_count in use

    const double* curve(int c) const { return values.data() + static_cast<std::size_t>(c) * curve_stride; }
    double* curve(int c) { return values.data() + static_cast<std::size_t>(c) * curve_stride; }
};

// Fills the table from raw curves (the target's first) and their extremes:
// every curve shifted to a minimum of 0 when it goes below 0 (one whose values
// are all >= 0 stays), then all divided by their common maximum (unless that is
// 0.0: then every shifted curve is 0 and stays so).
void scale_curves(const std::vector<const double*>& raw_curves, const std::vector<curve_extremes>& extremes,
                  andrews_table& table);

// The parts of that scaling. Every curve is shifted by its minimum m (search
// from 0), then all are divided by the largest shifted value M (search from
// 0). Rounding is monotonic, so M is the largest of (largest value - m) over
// the curves, found without shifting first; each value is then (value - m) / M
// in one pass. NaN values never win a search, so a NaN curve leaves the
// others' scaling alone and stays NaN.
double common_maximum(const std::vector<curve_extremes>& extremes);
void scale_curve(const double* raw, double shift, double maximum, double* curve);

// The same from rows: the curves of the target row and of the candidate rows
// (n values after the ID each), computed afresh, shifted and scaled.
void compute_andrews_curves(const andrews_basis& basis, const double* target_row,
                            const std::vector<const double*>& candidate_rows, andrews_table& table);
