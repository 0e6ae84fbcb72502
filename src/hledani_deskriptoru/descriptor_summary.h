#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hledani_deskriptoru/score_histogram.h"
#include "ranking/combination_results.h"

// What a search learns of every combination it evaluates, whether it keeps the
// combination or not: how the scores fall, over all combinations and over
// those that contain each descriptor of the pool. Every figure is a count, a
// least or greatest value or a histogram, so the summaries of the parts of a
// sliced search merge exactly into the whole search's.
struct score_tally {
    std::uint64_t combinations = 0;  // evaluated, with a score or without
    std::uint64_t finite = 0;        // with a finite score
    double best = NAN;               // the lowest score (+infinity counts); NaN: none has a score
    double highest_finite = NAN;     // the highest finite score; NaN: none is finite
    score_bins bins;                 // the combinations with a score, per bin
};

struct descriptor_tally {
    int column = 0;             // the descriptor column
    score_tally with;           // the combinations that contain it
    double best_without = NAN;  // the lowest score of those that do not
};

struct search_summary {
    score_tally all;
    std::vector<descriptor_tally> descriptors;  // one per column of the pool, in pool order
};

search_summary empty_summary(const std::vector<int>& pool);

// Counts one combination (its columns ascending, from the pool).
void add_to_summary(search_summary& summary, const combination_result& result);

// Adds the summary of another slice of the same search.
void merge_summary(search_summary& into, const search_summary& from);
void merge_tally(score_tally& into, const score_tally& from);

// The weight of each descriptor, as the search's descriptor file and page
// show it: a row over all combinations (column 0), then one per descriptor.
inline constexpr std::array<int, 6> summary_percentiles{1, 10, 25, 50, 75, 90};

struct descriptor_weight {
    int column = 0;  // 0: every combination
    std::uint64_t combinations = 0;
    std::uint64_t finite = 0;
    double best_with = NAN;
    double best_without = NAN;  // NaN in the row of every combination
    // Of the best 1 % (the combinations whose score lies in the bins up to
    // the one of the 1st percentile of every score) and of the best kept: how
    // many (the row of every combination), how many contain the descriptor.
    std::uint64_t in_best_percent = 0;
    std::uint64_t in_best_kept = 0;
    // The upper edge of the bin of each percentile, at most the highest
    // finite score; NaN without scores.
    std::array<double, summary_percentiles.size()> percentiles{};
};

std::vector<descriptor_weight> descriptor_weights(const search_summary& summary,
                                                  const std::vector<combination_result>& kept);
