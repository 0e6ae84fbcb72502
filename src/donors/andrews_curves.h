#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"

// Andrews curves on the grid of 201 points t from -3.14 to 3.14:
//   f(t) = x1/sqrt(2) + x2 sin t + x3 cos t + x4 sin 2t + x5 cos 2t + ...
inline constexpr int curve_points = 201;

// The t grid and the sines and cosines of k*t at its points, for the pairs a
// combination of n descriptors needs. Built once per run: sin(k * t_i) is the
// same value whichever curve asks for it.
struct andrews_basis {
    std::vector<double> t;                 // t_0 .. t_200
    std::vector<std::vector<double>> sine;    // sine[k - 1][i] = sin(k * t_i)
    std::vector<std::vector<double>> cosine;  // cosine[k - 1][i] = cos(k * t_i)
};
andrews_basis make_andrews_basis(int combination_size);

// andrews_table: curve 0 is the target's, curve j + 1 candidate j's, each of
// 201 values, after the shift and the common scaling.
struct andrews_table {
    int curve_count = 0;
    std::vector<double> values;  // curve after curve

    const double* curve(int c) const { return values.data() + static_cast<std::size_t>(c) * curve_points; }
    double* curve(int c) { return values.data() + static_cast<std::size_t>(c) * curve_points; }
};

// The curves of the target row and of the given candidate rows (n values after
// the ID each): every curve shifted to a minimum of 0 (one whose values are
// all >= 0 stays), then all divided by their common maximum (unless that is
// 0.0: then every shifted curve is 0 and stays so).
void compute_andrews_curves(const andrews_basis& basis, const double* target_row,
                            const std::vector<const double*>& candidate_rows, int n, andrews_table& table);

// The curve data file: 201 lines of t, the target curve and the curves of the
// given candidates (indices into the candidates, in order), each "%.3f\t".
std::string curve_data_text(const andrews_basis& basis, const andrews_table& table, const std::vector<int>& donors);
