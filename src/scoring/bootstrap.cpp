#include "scoring/bootstrap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/worker_pool.h"
#include "scoring/percentile.h"
#include "scoring/splitmix.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// A scheme's targets arranged for scoring a resample from the count of each
// target's draws, as summarise_combination counts them: per parameter the
// targets with a finite deviation in ascending order of it, and those without
// one; the targets without donors count as +infinity in every median.
struct scheme_layout {
    const target_outcomes* outcomes = nullptr;
    int targets = 0;
    std::vector<int> failures;
    std::vector<std::vector<int>> finite_by_value;
    std::vector<std::vector<int>> non_finite;
};

scheme_layout layout_of(const target_outcomes& outcomes) {
    scheme_layout layout;
    layout.outcomes = &outcomes;
    layout.targets = static_cast<int>(outcomes.has_donors.size());
    const std::size_t c = static_cast<std::size_t>(outcomes.parameter_count);
    layout.finite_by_value.resize(c);
    layout.non_finite.resize(c);
    for (int t = 0; t < layout.targets; ++t) {
        if (outcomes.has_donors[static_cast<std::size_t>(t)] == 0) layout.failures.push_back(t);
        for (std::size_t h = 0; h < c; ++h)
            (std::isfinite(outcomes.deviations[static_cast<std::size_t>(t) * c + h]) ? layout.finite_by_value[h]
                                                                                     : layout.non_finite[h])
                .push_back(t);
    }
    for (std::size_t h = 0; h < c; ++h)
        std::sort(layout.finite_by_value[h].begin(), layout.finite_by_value[h].end(), [&](int a, int b) {
            return outcomes.deviations[static_cast<std::size_t>(a) * c + h] <
                   outcomes.deviations[static_cast<std::size_t>(b) * c + h];
        });
    return layout;
}

int drawn(const std::vector<int>& positions, const std::vector<int>& counts) {
    int sum = 0;
    for (const int t : positions) sum += counts[static_cast<std::size_t>(t)];
    return sum;
}

// summarise_combination's score of the drawn multiset: the same medians
// (median_with_failures), found by walking the finite values in ascending
// order with their counts instead of copying and selecting them.
double resample_score(const scheme_layout& layout, const std::vector<int>& counts) {
    const std::size_t c = layout.finite_by_value.size();
    if (c == 0) return not_a_number;
    const int failures = drawn(layout.failures, counts);
    double sum = 0.0;
    for (std::size_t h = 0; h < c; ++h) {
        const int finite = layout.targets - drawn(layout.non_finite[h], counts);
        const int n = finite + failures;
        if (n == 0) {
            sum += not_a_number;
            continue;
        }
        // The values of ranks (n - 1) / 2 and n / 2, the failures above every finite value.
        const int low_rank = (n - 1) / 2;
        const int high_rank = n / 2;
        double low = infinity;
        double high = infinity;
        const std::vector<int>& order = layout.finite_by_value[h];
        int passed = 0;  // draws of the values passed so far
        const auto value_of = [&](int t) { return layout.outcomes->deviations[static_cast<std::size_t>(t) * c + h]; };
        std::size_t i = 0;
        for (; passed <= low_rank && passed < finite; ++i) passed += counts[static_cast<std::size_t>(order[i])];
        if (passed > low_rank) low = value_of(order[i - 1]);
        for (; passed <= high_rank && passed < finite; ++i) passed += counts[static_cast<std::size_t>(order[i])];
        if (passed > high_rank) high = value_of(order[i - 1]);
        double median = low;
        if (high_rank != low_rank && high != low) median = low + 0.5 * (high - low);
        sum += median;
    }
    return sum / static_cast<double>(c);
}

// The draws of resample r among `targets` targets, as a count per target.
void count_draws(int r, int targets, std::vector<int>& counts) {
    counts.assign(static_cast<std::size_t>(targets), 0);
    const std::uint64_t first = static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(targets);
    for (int j = 0; j < targets; ++j) ++counts[static_cast<std::size_t>(bootstrap_draw(first + static_cast<std::uint64_t>(j), targets))];
}

double as_ordered(double score) { return std::isnan(score) ? infinity : score; }

}  // namespace

int bootstrap_draw(std::uint64_t k, int targets) {
    const std::uint64_t x = splitmix_mix(bootstrap_seed + (k + 1) * splitmix_step);
    // Below 1 times T, so below T: the product of a double under 1 and T never rounds up to T.
    return static_cast<int>(static_cast<double>(x >> 11) * 0x1p-53 * static_cast<double>(targets));
}

std::vector<std::vector<double>> resample_scores(std::span<const target_outcomes* const> schemes, int resamples,
                                                 int workers) {
    std::vector<scheme_layout> layouts;
    for (const target_outcomes* outcomes : schemes) layouts.push_back(layout_of(*outcomes));
    std::vector<std::vector<double>> scores(schemes.size(), std::vector<double>(static_cast<std::size_t>(resamples)));

    // Block w is a contiguous run of resamples; each resample's draws
    // are counted once for every target count among the schemes.
    const int used = std::max(1, std::min(workers, resamples));
    run_on_workers(static_cast<std::size_t>(used), used, [&](std::size_t block, int) {
        const int w = static_cast<int>(block);
        std::map<int, std::vector<int>> counts_by_size;
        for (const scheme_layout& layout : layouts) counts_by_size[layout.targets];
        const int begin = static_cast<int>(static_cast<long long>(resamples) * w / used);
        const int end = static_cast<int>(static_cast<long long>(resamples) * (w + 1) / used);
        for (int r = begin; r < end; ++r) {
            for (auto& [size, counts] : counts_by_size) count_draws(r, size, counts);
            for (std::size_t s = 0; s < layouts.size(); ++s)
                scores[s][static_cast<std::size_t>(r)] = resample_score(layouts[s], counts_by_size[layouts[s].targets]);
        }
    });
    return scores;
}

score_interval bootstrap_interval(std::span<const double> scores) {
    std::vector<double> sorted;
    sorted.reserve(scores.size());
    for (const double score : scores) sorted.push_back(as_ordered(score));
    std::sort(sorted.begin(), sorted.end());
    return {sorted_percentile(sorted, 5), sorted_percentile(sorted, 95)};
}

double share_lower(std::span<const double> first, std::span<const double> other) {
    if (first.empty()) return not_a_number;
    std::size_t lower = 0;
    for (std::size_t r = 0; r < first.size(); ++r)
        if (as_ordered(first[r]) < as_ordered(other[r])) ++lower;
    return static_cast<double>(lower) / static_cast<double>(first.size());
}
