/*
 * Combines donor parameter sets in two stages: prepare_donors forms what depends on the donors
 * alone, and combine_prepared picks the donors ranked below k and applies one rule to them.
 * Preparation must come first and must have been asked for the same rule, unless that is the mean.
 * Parameters are numbered from 1 in donor rows, where place 0 holds the ID, but from 0 in the
 * combined result, the logarithms and the traits' flags.
 */
#include "weighted_mean/combination_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "scoring/parameter_spread.h"
#include "weighted_mean/weighted_parameters.h"

namespace {

bool asks_for(std::span<const combination_rule> rules, combination_rule rule) {
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

double value_at(const prepared_donors& prepared, std::size_t position, int h) { return prepared.rows[position][h]; }

// Per parameter the positions by value, equal values by position, a NaN
// after every number (NaNs by position).
void order_by_value(prepared_donors& prepared, std::vector<std::pair<double, int>>& keyed) {
    const std::size_t n = prepared.count;
    prepared.by_value.resize(static_cast<std::size_t>(prepared.c) * n);
    for (int h = 1; h <= prepared.c; ++h) {
        keyed.clear();
        for (std::size_t p = 0; p < n; ++p)
            if (!std::isnan(value_at(prepared, p, h))) keyed.emplace_back(value_at(prepared, p, h), static_cast<int>(p));
        const std::size_t numbers = keyed.size();
        // Insertion from position order: a few dozen donors at the most.
        for (std::size_t i = 1; i < numbers; ++i) {
            const std::pair<double, int> moving = keyed[i];
            std::size_t j = i;
            // The strict comparison stops at an equal value, so ties stay in position order.
            for (; j > 0 && moving.first < keyed[j - 1].first; --j) keyed[j] = keyed[j - 1];
            keyed[j] = moving;
        }
        // The 0.0 is only a placeholder: these entries come after the sort, and nothing but their
        // positions is read.
        for (std::size_t p = 0; p < n; ++p)
            if (std::isnan(value_at(prepared, p, h))) keyed.emplace_back(0.0, static_cast<int>(p));
        int* order = prepared.by_value.data() + static_cast<std::size_t>(h - 1) * n;
        for (std::size_t j = 0; j < n; ++j) order[j] = keyed[j].second;
    }
}

// D_ij of the medoid: the spread-scaled L1 distance of two parameter sets.
double set_distance(const parameter_traits& traits, const double* a, const double* b) {
    double sum = 0.0;
    for (std::size_t m = 0; m < traits.measured.size(); ++m) {
        // measured holds numbers from 1, so h indexes the rows directly, while m indexes the
        // reciprocal spreads.
        const int h = traits.measured[m];
        sum += std::fabs(a[h] - b[h]) * traits.inverse_spreads[m];
    }
    return sum;
}

// Fills the full square from one half, as the distance is symmetric, so that medoid can read a
// donor's distances as one contiguous row.
void measure_apart(const parameter_traits& traits, prepared_donors& prepared) {
    const std::size_t n = prepared.count;
    prepared.apart.resize(n * n);
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t q = p; q < n; ++q) {
            const double d = set_distance(traits, prepared.rows[p], prepared.rows[q]);
            prepared.apart[p * n + q] = d;
            prepared.apart[q * n + p] = d;
        }
}

// Equal ends return at once, because two infinities of the same sign would otherwise give inf -
// inf, a NaN.
double midpoint(double low, double high) { return high == low ? low : low + 0.5 * (high - low); }

// The weighted median of one parameter of the subset (the header's rule).
double weighted_median(const prepared_donors& prepared, int h, int k, combination_scratch& scratch) {
    // Needs at least one donor ranked below k, or values[m - 1] would lie outside the list;
    // combine_prepared returns before this call when the subset is empty.
    const std::size_t n = prepared.count;
    std::vector<double>& values = scratch.values;
    std::vector<double>& weights = scratch.subset_weights;
    std::vector<double>& upper = scratch.upper;
    values.resize(n);
    weights.resize(n);
    upper.resize(n);
    std::size_t m = 0;
    const int* order = prepared.by_value.data() + static_cast<std::size_t>(h - 1) * n;
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t position = static_cast<std::size_t>(order[j]);
        // Dropping donors from the full order leaves the rest sorted, so one ordering serves every
        // k.
        if (prepared.ranks[position] >= k) continue;
        values[m] = value_at(prepared, position, h);
        weights[m++] = prepared.weights[position];
    }
    // A NaN stands after every number.
    if (std::isnan(values[m - 1])) {
        for (std::size_t j = 0; j < m; ++j)
            if (std::isnan(values[j])) return values[j];
    }
    // upper[j]: the weights above place j of the order, summed downward.
    upper[m - 1] = 0.0;
    for (std::size_t j = m - 1; j-- > 0;) upper[j] = upper[j + 1] + weights[j + 1];
    double lower = 0.0;
    for (std::size_t j = 0; j < m; ++j) {
        lower += weights[j];
        if (!(lower >= upper[j])) continue;
        // With values 10, 20, 30 and weights 1, 1, 2, upper is 3, 2, 0. The first place has 1 < 3,
        // the second 2 == 2, so the result is the midpoint 25.
        if (lower == upper[j] && j + 1 < m) return midpoint(values[j], values[j + 1]);
        return values[j];
    }
    // At the last place upper is 0, so a sum of weights at or above 0 has already returned in the
    // loop; a NaN sum ends here.
    return values[m - 1];
}

void log_mean(const parameter_traits& traits, const prepared_donors& prepared, const std::vector<int>& subset,
              std::vector<double>& combined) {
    const std::size_t c = static_cast<std::size_t>(prepared.c);
    for (std::size_t h = 0; h < c; ++h) {
        if (traits.positive[h] == 0) continue;  // the mean, already there
        double weight_sum = 0.0;
        double weighted_logs = 0.0;
        for (const int position : subset) {
            const std::size_t p = static_cast<std::size_t>(position);
            weighted_logs += prepared.weights[p] * prepared.logs[p * c + h];
            weight_sum += prepared.weights[p];
        }
        // For values 1 and 100 with equal weights the mean logarithm is half of ln 100, which
        // gives 10, where the plain mean would be 50.5.
        combined[h] = std::exp(weighted_logs / weight_sum);
    }
}

void medoid(const prepared_donors& prepared, const std::vector<int>& subset, combination_scratch& scratch,
            std::vector<double>& combined) {
    const std::size_t n = prepared.count;
    std::vector<double>& costs = scratch.costs;
    costs.assign(subset.size(), 0.0);
    for (std::size_t i = 0; i < subset.size(); ++i) {
        const double* apart = prepared.apart.data() + static_cast<std::size_t>(subset[i]) * n;
        // Costs are numbered by place in the subset, distances by position among all prepared
        // donors. With one parameter of values 1, 2, 6, weights of 1 and a spread of 1, the costs
        // are 6, 5, 9 and the second donor wins.
        for (const int j : subset) costs[i] += prepared.weights[static_cast<std::size_t>(j)] * apart[j];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < subset.size(); ++i) {
        // The search starts from the first donor, and no number compares below a NaN, so the
        // second condition lets a real cost replace a NaN one. On a full tie neither test holds
        // and the earlier donor stays.
        const bool lower = costs[i] < costs[best] || (std::isnan(costs[best]) && !std::isnan(costs[i]));
        const bool nearer_tie = costs[i] == costs[best] && prepared.distances[static_cast<std::size_t>(subset[i])] <
                                                                prepared.distances[static_cast<std::size_t>(subset[best])];
        if (lower || nearer_tie) best = i;
    }
    const double* row = prepared.rows[static_cast<std::size_t>(subset[best])];
    for (int h = 1; h <= prepared.c; ++h) combined[static_cast<std::size_t>(h) - 1] = row[h];
}

}  // namespace

parameter_traits parameter_traits_of(std::vector<char> positive, std::vector<double> spreads) {
    parameter_traits traits;
    traits.positive = std::move(positive);
    traits.spreads = std::move(spreads);
    for (std::size_t h = 0; h < traits.spreads.size(); ++h)
        if (std::isfinite(traits.spreads[h]) && traits.spreads[h] > 0.0) {
            // The two lists grow together, so place m of both describes the same parameter.
            traits.measured.push_back(static_cast<int>(h) + 1);
            traits.inverse_spreads.push_back(1.0 / traits.spreads[h]);
        }
    return traits;
}

parameter_traits make_parameter_traits(const catchment_table& parameters, std::span<const char> eligible) {
    std::vector<double> spreads;
    for (const parameter_spread& spread : parameter_spreads(parameters, eligible)) spreads.push_back(spread.spread);
    // Flags start at 1 and rows can only clear them, so without an eligible row every parameter
    // stays positive.
    std::vector<char> positive(static_cast<std::size_t>(parameters.value_count()), 1);
    for (int r = 0; r < parameters.rows; ++r) {
        if (!eligible.empty() && eligible[static_cast<std::size_t>(r)] == 0) continue;
        for (int h = 1; h <= parameters.value_count(); ++h)
            if (!(parameters.row(r)[static_cast<std::size_t>(h)] > 0.0)) positive[static_cast<std::size_t>(h) - 1] = 0;
    }
    return parameter_traits_of(std::move(positive), std::move(spreads));
}

void prepare_donors(const parameter_traits& traits, int c, const double* const* donor_parameters,
                    std::vector<screening_record>& donors, std::span<const int> ranks,
                    std::span<const combination_rule> rules, prepared_donors& prepared) {
    const std::size_t n = donors.size();
    prepared.c = c;
    prepared.count = n;
    // Only the pointers are kept, so the donors' rows must outlive the prepared data.
    prepared.rows.assign(donor_parameters, donor_parameters + n);
    prepared.ranks.assign(ranks.begin(), ranks.end());
    prepared.weights.resize(n);
    prepared.distances.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
        // The weight comes first because inverse_distance_weight may replace a distance of 0 in
        // the record, and the next line must store the replaced value.
        prepared.weights[p] = inverse_distance_weight(donors[p]);
        prepared.distances[p] = donors[p].distance;
    }
    // Tables of rules not asked for keep what an earlier call left in them, so they must not be
    // used for these donors.
    if (asks_for(rules, combination_rule::log_mean)) {
        prepared.logs.assign(n * static_cast<std::size_t>(c), 0.0);
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t h = 0; h < static_cast<std::size_t>(c); ++h)
                if (traits.positive[h] != 0) prepared.logs[p * static_cast<std::size_t>(c) + h] = std::log(prepared.rows[p][h + 1]);
    }
    if (asks_for(rules, combination_rule::median)) order_by_value(prepared, prepared.keyed);
    if (asks_for(rules, combination_rule::medoid)) measure_apart(traits, prepared);
}

void combine_prepared(combination_rule rule, const parameter_traits& traits, const prepared_donors& prepared, int k,
                      combination_scratch& scratch, std::vector<double>& combined) {
    // Positions are collected in ascending order, not by rank: ranks 2, 0, 1 with k = 2 give
    // positions 1 and 2. Sums therefore run in record order, which fixes their rounding.
    std::vector<int>& subset = scratch.subset;
    subset.resize(prepared.count);
    std::size_t taken = 0;
    for (std::size_t p = 0; p < prepared.count; ++p)
        if (prepared.ranks[p] < k) subset[taken++] = static_cast<int>(p);
    subset.resize(taken);
    // The mean first: it is the rule, the log mean's other parameters, and
    // every rule's NaN without donors.
    if (rule == combination_rule::mean || rule == combination_rule::log_mean || subset.empty()) {
        scratch.subset_rows.clear();
        scratch.subset_records.clear();
        for (const int p : subset) {
            scratch.subset_rows.push_back(prepared.rows[static_cast<std::size_t>(p)]);
            scratch.subset_records.push_back({0.0, prepared.distances[static_cast<std::size_t>(p)], 0.0});
        }
        weighted_mean(prepared.c, scratch.subset_rows.data(), scratch.subset_records, combined);
    }
    // Leaving here on an empty subset also keeps the median and the medoid from indexing empty
    // lists.
    if (rule == combination_rule::mean || subset.empty()) return;
    // The median and the medoid have not gone through weighted_mean, so the result may still have
    // another size.
    combined.resize(static_cast<std::size_t>(prepared.c));
    if (rule == combination_rule::median)
        for (int h = 1; h <= prepared.c; ++h)
            combined[static_cast<std::size_t>(h) - 1] = weighted_median(prepared, h, k, scratch);
    if (rule == combination_rule::log_mean) log_mean(traits, prepared, subset, combined);
    if (rule == combination_rule::medoid) medoid(prepared, subset, scratch, combined);
}

void combine_parameters(combination_rule rule, const parameter_traits& traits, int c,
                        const double* const* donor_parameters, std::vector<screening_record>& donors,
                        combination_scratch& scratch, std::vector<double>& combined) {
    if (rule == combination_rule::mean) return weighted_mean(c, donor_parameters, donors, combined);
    // With every rank 0 and k = 1 below, the subset is all donors. combine_prepared reads
    // scratch.prepared while writing other members of the same scratch, so it must leave that
    // member alone.
    scratch.ranks.assign(donors.size(), 0);
    const combination_rule rules[] = {rule};
    prepare_donors(traits, c, donor_parameters, donors, scratch.ranks, rules, scratch.prepared);
    combine_prepared(rule, traits, scratch.prepared, 1, scratch, combined);
}
