#include "donors/andrews_curves.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"

andrews_basis make_andrews_basis(int combination_size) {
    andrews_basis basis;
    // The grid is a running sum from -3.1714 in steps of 0.0314, not start +
    // i * step: its points carry the sum's rounding (t_100 is about 5.8e-15).
    double running = -3.1714;
    for (int i = 0; i < curve_points; ++i) {
        running += 0.0314;
        basis.t.push_back(running);
    }
    for (int k = 1; 2 * k <= combination_size; ++k) {
        std::vector<double> sine(curve_points);
        std::vector<double> cosine(curve_points);
        for (int i = 0; i < curve_points; ++i) {
            const double argument = static_cast<double>(k) * basis.t[i];
            sine[i] = std::sin(argument);
            cosine[i] = std::cos(argument);
        }
        basis.sine.push_back(std::move(sine));
        basis.cosine.push_back(std::move(cosine));
    }
    return basis;
}

namespace {

// f(t_i) for one row: the pair terms summed in increasing k (sine, then
// cosine), the first term x1/sqrt(2) added last. Term by term over all points,
// so each point's sum takes the same additions in the same order while the
// loops run over whole rows of the basis.
void curve_of_row(const andrews_basis& basis, const double* row, int n, double* __restrict curve) {
    const double first = row[1] / std::pow(2.0, 0.5);
    std::fill(curve, curve + curve_points, 0.0);
    auto add_term = [curve](double coefficient, const double* __restrict basis_values) {
        for (int i = 0; i < curve_points; ++i) curve[i] += coefficient * basis_values[i];
    };
    for (int w = 2; w <= n; w += 2) {
        const int k = w / 2;
        add_term(row[w], basis.sine[k - 1].data());
        if (w + 1 <= n) add_term(row[w + 1], basis.cosine[k - 1].data());
    }
    for (int i = 0; i < curve_points; ++i) curve[i] += first;
}

// Raises a curve with a negative value so that its smallest value is 0.
void shift_to_zero(double* curve) {
    double minimum = 0.0;
    for (int i = 0; i < curve_points; ++i)
        if (curve[i] < minimum) minimum = curve[i];
    for (int i = 0; i < curve_points; ++i) curve[i] -= minimum;
}

}  // namespace

void compute_andrews_curves(const andrews_basis& basis, const double* target_row,
                            const std::vector<const double*>& candidate_rows, int n, andrews_table& table) {
    table.curve_count = static_cast<int>(candidate_rows.size()) + 1;
    table.values.resize(static_cast<std::size_t>(table.curve_count) * curve_points);
    curve_of_row(basis, target_row, n, table.curve(0));
    for (std::size_t j = 0; j < candidate_rows.size(); ++j) curve_of_row(basis, candidate_rows[j], n, table.curve(j + 1));
    for (int c = 0; c < table.curve_count; ++c) shift_to_zero(table.curve(c));
    // NaN values never win the search, so a NaN curve leaves the others'
    // scaling alone and stays NaN.
    double maximum = 0.0;
    for (const double value : table.values)
        if (value > maximum) maximum = value;
    if (maximum == 0.0) return;
    for (double& value : table.values) value /= maximum;
}

std::string curve_data_text(const andrews_basis& basis, const andrews_table& table, const std::vector<int>& donors) {
    std::string text;
    text.reserve(static_cast<std::size_t>(curve_points) * (donors.size() + 2) * 7);
    for (int i = 0; i < curve_points; ++i) {
        append_fixed(text, basis.t[i], 3);
        text += '\t';
        append_fixed(text, table.curve(0)[i], 3);
        text += '\t';
        for (const int j : donors) {
            append_fixed(text, table.curve(j + 1)[i], 3);
            text += '\t';
        }
        text += '\n';
    }
    return text;
}
