/*
 * Summarises the scores of many combinations, overall and per descriptor, as counts in histogram
 * bins, so percentiles are had without keeping the scores. A summary starts from empty_summary,
 * takes results one by one through add_to_summary, and can be merged with another built from the
 * same pool. descriptor_weights then turns the totals into rows, the overall one first.
 */
#include "hledani_deskriptoru/descriptor_summary.h"

#include <algorithm>
#include <cmath>

namespace {

score_tally empty_tally() {
    score_tally tally;
    // The bins need their full size before the first count, which indexes them directly.
    tally.bins.assign(histogram_bins, 0);
    return tally;
}

// The lower of two scores, NaN standing for no score.
double lower(double a, double b) { return std::isnan(a) || b < a ? b : a; }
// A NaN on either side yields the other value: a NaN a is tested for, and a NaN b fails the
// comparison.
double higher(double a, double b) { return std::isnan(a) || b > a ? b : a; }

void count(score_tally& tally, double score, int bin) {
    ++tally.combinations;
    // A combination with a negative bin is counted but has no score to rank. An infinite score
    // does enter the bins and may be the best, yet stays out of the finite figures.
    if (bin < 0) return;
    ++tally.bins[static_cast<std::size_t>(bin)];
    tally.best = lower(tally.best, score);
    if (std::isfinite(score)) {
        ++tally.finite;
        tally.highest_finite = higher(tally.highest_finite, score);
    }
}

// The last bin is included; a negative last_bin gives 0.
std::uint64_t counted_up_to(const score_bins& bins, int last_bin) {
    std::uint64_t total = 0;
    for (int bin = 0; bin <= last_bin; ++bin) total += bins[static_cast<std::size_t>(bin)];
    return total;
}

descriptor_weight weight_of(const score_tally& tally, int best_percent_bin) {
    descriptor_weight row;
    row.combinations = tally.combinations;
    row.finite = tally.finite;
    row.best_with = tally.best;
    row.in_best_percent = counted_up_to(tally.bins, best_percent_bin);
    for (std::size_t i = 0; i < summary_percentiles.size(); ++i) {
        const int bin = percentile_bin(tally.bins, summary_percentiles[i]);
        // A bin's upper edge can lie above every score in it, so it is capped: an edge of 0.52
        // with a highest finite score of 0.517 gives 0.517.
        row.percentiles[i] = bin < 0                ? NAN
                             : bin == infinity_bin  ? INFINITY
                                                    : std::min(bin_upper_edge(bin), tally.highest_finite);
    }
    return row;
}

}  // namespace

search_summary empty_summary(const std::vector<int>& pool) {
    search_summary summary;
    summary.all = empty_tally();
    for (const int column : pool) summary.descriptors.push_back({column, empty_tally(), NAN});
    return summary;
}

void add_to_summary(search_summary& summary, const combination_result& result) {
    const int bin = score_bin(result.score);
    count(summary.all, result.score, bin);
    // One pass over the pool finds the members, which requires the result's columns to be in pool
    // order. With pool 2, 5, 7, 9 and columns 5, 9, the iterator moves on at 5 and at 9, while 2
    // and 7 count as without. A column missing from the pool would stop it, and later members
    // would count as without.
    auto column = result.columns.begin();
    for (descriptor_tally& descriptor : summary.descriptors) {
        if (column != result.columns.end() && *column == descriptor.column) {
            count(descriptor.with, result.score, bin);
            ++column;
        } else if (bin >= 0) {
            descriptor.best_without = lower(descriptor.best_without, result.score);
        }
    }
}

void merge_tally(score_tally& into, const score_tally& from) {
    into.combinations += from.combinations;
    into.finite += from.finite;
    if (!std::isnan(from.best)) into.best = lower(into.best, from.best);
    if (!std::isnan(from.highest_finite)) into.highest_finite = higher(into.highest_finite, from.highest_finite);
    for (std::size_t bin = 0; bin < into.bins.size(); ++bin) into.bins[bin] += from.bins[bin];
}

void merge_summary(search_summary& into, const search_summary& from) {
    merge_tally(into.all, from.all);
    // Descriptors are paired by position, not by column, hence the need for the same pool in the
    // same order.
    for (std::size_t p = 0; p < into.descriptors.size(); ++p) {
        merge_tally(into.descriptors[p].with, from.descriptors[p].with);
        if (!std::isnan(from.descriptors[p].best_without))
            into.descriptors[p].best_without = lower(into.descriptors[p].best_without, from.descriptors[p].best_without);
    }
}

std::vector<descriptor_weight> descriptor_weights(const search_summary& summary,
                                                  const std::vector<combination_result>& kept) {
    // The limit comes from all combinations and is shared by every row, so the descriptors' counts
    // below it can be compared.
    const int best_percent_bin = percentile_bin(summary.all.bins, 1);
    std::vector<descriptor_weight> rows{weight_of(summary.all, best_percent_bin)};
    rows.front().in_best_kept = kept.size();
    for (const descriptor_tally& descriptor : summary.descriptors) {
        descriptor_weight row = weight_of(descriptor.with, best_percent_bin);
        row.column = descriptor.column;
        row.best_without = descriptor.best_without;
        row.in_best_kept = static_cast<std::uint64_t>(
            std::count_if(kept.begin(), kept.end(), [&](const combination_result& result) {
                // A kept combination counts once for each of its descriptors, so these counts add
                // up to more than the kept: 100 sets of three from the pool give 300.
                return std::find(result.columns.begin(), result.columns.end(), descriptor.column) != result.columns.end();
            }));
        rows.push_back(row);
    }
    return rows;
}
