#include "weighted_mean/combination_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "scoring/parameter_spread.h"
#include "weighted_mean/weighted_parameters.h"

namespace {

void fill_weights(std::vector<screening_record>& donors, std::vector<double>& weights) {
    weights.resize(donors.size());
    for (std::size_t i = 0; i < donors.size(); ++i) weights[i] = inverse_distance_weight(donors[i]);
}

// Parameter h (from 1) of the donors.
double value_of(const double* const* donor_parameters, int i, int h) {
    return donor_parameters[static_cast<std::size_t>(i)][h];
}

double midpoint(double low, double high) { return high == low ? low : low + 0.5 * (high - low); }

double weighted_median(const double* const* donor_parameters, int h, combination_scratch& scratch) {
    const std::vector<double>& weights = scratch.weights;
    const int n = static_cast<int>(weights.size());
    std::vector<int>& order = scratch.order;
    order.resize(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (const int i : order)
        if (std::isnan(value_of(donor_parameters, i, h))) return value_of(donor_parameters, i, h);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const double va = value_of(donor_parameters, a, h);
        const double vb = value_of(donor_parameters, b, h);
        return va < vb || (va == vb && a < b);
    });
    // upper[j]: the weights above position j of the order, summed downward.
    std::vector<double>& upper = scratch.upper;
    upper.assign(static_cast<std::size_t>(n), 0.0);
    for (int j = n - 2; j >= 0; --j)
        upper[static_cast<std::size_t>(j)] = upper[static_cast<std::size_t>(j) + 1] + weights[static_cast<std::size_t>(order[static_cast<std::size_t>(j) + 1])];
    double lower = 0.0;
    for (int j = 0; j < n; ++j) {
        lower += weights[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])];
        const double above = upper[static_cast<std::size_t>(j)];
        if (!(lower >= above)) continue;
        const double value = value_of(donor_parameters, order[static_cast<std::size_t>(j)], h);
        if (lower == above && j + 1 < n)
            return midpoint(value, value_of(donor_parameters, order[static_cast<std::size_t>(j) + 1], h));
        return value;
    }
    return value_of(donor_parameters, order.back(), h);
}

void median_rule(int c, const double* const* donor_parameters, combination_scratch& scratch,
                 std::vector<double>& combined) {
    for (int h = 1; h <= c; ++h) combined[static_cast<std::size_t>(h) - 1] = weighted_median(donor_parameters, h, scratch);
}

void log_mean_rule(const parameter_traits& traits, int c, const double* const* donor_parameters,
                   const combination_scratch& scratch, std::vector<double>& combined) {
    const std::vector<double>& weights = scratch.weights;
    for (int h = 1; h <= c; ++h) {
        if (traits.positive[static_cast<std::size_t>(h) - 1] == 0) continue;  // the mean, already there
        double weight_sum = 0.0;
        double weighted_logs = 0.0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            weighted_logs += weights[i] * std::log(donor_parameters[i][h]);
            weight_sum += weights[i];
        }
        combined[static_cast<std::size_t>(h) - 1] = std::exp(weighted_logs / weight_sum);
    }
}

// D_ij of the medoid: the spread-scaled L1 distance of two parameter sets.
double set_distance(const parameter_traits& traits, int c, const double* a, const double* b) {
    double sum = 0.0;
    for (int h = 1; h <= c; ++h) {
        const double spread = traits.spreads[static_cast<std::size_t>(h) - 1];
        if (std::isfinite(spread) && spread > 0.0) sum += std::fabs(a[h] - b[h]) / spread;
    }
    return sum;
}

void medoid_rule(const parameter_traits& traits, int c, const double* const* donor_parameters,
                 const std::vector<screening_record>& donors, combination_scratch& scratch,
                 std::vector<double>& combined) {
    const std::vector<double>& weights = scratch.weights;
    const std::size_t n = weights.size();
    std::vector<double>& costs = scratch.costs;
    costs.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            costs[i] += weights[j] * set_distance(traits, c, donor_parameters[i], donor_parameters[j]);
    std::size_t best = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const bool lower = costs[i] < costs[best] || (std::isnan(costs[best]) && !std::isnan(costs[i]));
        const bool nearer_tie = costs[i] == costs[best] && donors[i].distance < donors[best].distance;
        if (lower || nearer_tie) best = i;
    }
    for (int h = 1; h <= c; ++h) combined[static_cast<std::size_t>(h) - 1] = donor_parameters[best][h];
}

}  // namespace

parameter_traits make_parameter_traits(const catchment_table& parameters, std::span<const char> eligible) {
    parameter_traits traits;
    for (const parameter_spread& spread : parameter_spreads(parameters, eligible)) traits.spreads.push_back(spread.spread);
    traits.positive.assign(static_cast<std::size_t>(parameters.value_count()), 1);
    for (int r = 0; r < parameters.rows; ++r) {
        if (!eligible.empty() && eligible[static_cast<std::size_t>(r)] == 0) continue;
        for (int h = 1; h <= parameters.value_count(); ++h)
            if (!(parameters.row(r)[static_cast<std::size_t>(h)] > 0.0)) traits.positive[static_cast<std::size_t>(h) - 1] = 0;
    }
    return traits;
}

void combine_parameters(combination_rule rule, const parameter_traits& traits, int c,
                        const double* const* donor_parameters, std::vector<screening_record>& donors,
                        combination_scratch& scratch, std::vector<double>& combined) {
    // The mean first: it is the rule, the log mean's other parameters, and
    // every rule's NaN without donors.
    if (rule == combination_rule::mean || rule == combination_rule::log_mean || donors.empty())
        weighted_mean(c, donor_parameters, donors, combined);
    if (rule == combination_rule::mean || donors.empty()) return;
    fill_weights(donors, scratch.weights);
    combined.resize(static_cast<std::size_t>(c));
    if (rule == combination_rule::median) median_rule(c, donor_parameters, scratch, combined);
    if (rule == combination_rule::log_mean) log_mean_rule(traits, c, donor_parameters, scratch, combined);
    if (rule == combination_rule::medoid) medoid_rule(traits, c, donor_parameters, donors, scratch, combined);
}
