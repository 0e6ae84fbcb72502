#include "scoring/deviation_summary.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<int, 5> percents = {10, 25, 50, 75, 90};

// Moves the values that pass the test to the front of [first, last) and
// returns the end of them. Every value is swapped whatever the test says, so
// the loop has no branch to mispredict on unordered data, which is what makes
// the selection below several times faster than std::nth_element here.
template <class Test>
double* partition_front(double* first, double* last, Test test) {
    double* split = first;
    for (double* p = first; p < last; ++p) {
        const double value = *p;
        *p = *split;
        *split = value;
        split += test(value) ? 1 : 0;
    }
    return split;
}

double median_of_three(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// Puts the value of rank nth of [first, last) at nth, smaller or equal values
// before it and larger or equal ones behind it: a quickselect that splits off
// the values equal to the pivot, so that repeated values cannot slow it down,
// and that hands over to std::nth_element on small ranges or when the pivots
// keep failing.
void select_rank(double* first, double* last, double* nth) {
    for (int rounds = 0; last - first > 32; ++rounds) {
        if (rounds == 48) break;
        const std::ptrdiff_t n = last - first;
        const double pivot = median_of_three(first[n / 4], first[n / 2], first[n - 1 - n / 4]);
        double* const below_end = partition_front(first, last, [pivot](double value) { return value < pivot; });
        if (nth < below_end) {
            last = below_end;
            continue;
        }
        double* const equal_end = partition_front(below_end, last, [pivot](double value) { return !(pivot < value); });
        if (nth < equal_end) return;
        first = equal_end;
    }
    std::nth_element(first, nth, last);
}

// Puts the values of the given ranks (ascending, distinct) at their places of
// the sorted order: the middle rank first, then the ranks below it in the part
// before and the ranks above it in the part behind. Between two selected ranks
// lie exactly the values of the ranks in between, in some order.
void select_ranks(double* values, std::ptrdiff_t begin, std::ptrdiff_t end, const std::ptrdiff_t* first_rank,
                  const std::ptrdiff_t* last_rank) {
    if (first_rank == last_rank) return;
    const std::ptrdiff_t* middle = first_rank + (last_rank - first_rank) / 2;
    select_rank(values + begin, values + end, values + *middle);
    select_ranks(values, begin, *middle, first_rank, middle);
    select_ranks(values, *middle + 1, end, middle + 1, last_rank);
}

}  // namespace

deviation_summary summarise_deviations(std::vector<double>& finite_values, int non_finite_count) {
    deviation_summary summary;
    summary.finite_count = static_cast<int>(finite_values.size());
    summary.non_finite_count = non_finite_count;
    if (finite_values.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        summary.mean = summary.p10 = summary.q1 = summary.median = summary.q3 = summary.p90 = nan;
        return summary;
    }
    double sum = 0.0;
    for (const double value : finite_values) sum += value;
    summary.mean = sum / static_cast<double>(finite_values.size());

    // Rank h = (n - 1) * p / 100 of each percentile, kept as h * 100 so that
    // its whole part and fraction are exact.
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(finite_values.size());
    std::array<std::ptrdiff_t, percents.size()> low_ranks{};
    for (std::size_t i = 0; i < percents.size(); ++i) low_ranks[i] = (n - 1) * percents[i] / 100;
    const std::ptrdiff_t* const ranks_begin = low_ranks.data();
    const std::ptrdiff_t* const ranks_end = std::unique(low_ranks.begin(), low_ranks.end());
    select_ranks(finite_values.data(), 0, n, ranks_begin, ranks_end);

    std::array<double, percents.size()> results{};
    for (std::size_t i = 0; i < percents.size(); ++i) {
        const std::ptrdiff_t scaled = (n - 1) * percents[i];
        const std::ptrdiff_t low = scaled / 100;
        const double low_value = finite_values[static_cast<std::size_t>(low)];
        if (scaled % 100 == 0) {
            results[i] = low_value;
            continue;
        }
        // The value of the next rank is the smallest of those up to the next
        // selected rank.
        const std::ptrdiff_t* const next_selected = std::upper_bound(ranks_begin, ranks_end, low);
        const std::ptrdiff_t stop = next_selected == ranks_end ? n : *next_selected + 1;
        const double high_value =
            *std::min_element(finite_values.begin() + (low + 1), finite_values.begin() + stop);
        const double fraction = static_cast<double>(scaled % 100) / 100.0;
        results[i] = low_value + fraction * (high_value - low_value);
    }
    summary.p10 = results[0];
    summary.q1 = results[1];
    summary.median = results[2];
    summary.q3 = results[3];
    summary.p90 = results[4];
    return summary;
}
