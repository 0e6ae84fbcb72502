#pragma once

#include <vector>

// The distribution of one parameter's absolute percentage deviations over the
// targets of a combination. Only finite values enter it; NaN and infinities
// (a target without donors, a calibrated parameter of 0) are only counted.
// Every statistic is NaN when no value is finite.
struct deviation_summary {
    int finite_count = 0;
    int non_finite_count = 0;
    double mean = 0.0;
    double p10 = 0.0;     // 10th percentile, the lower whisker of the box plot
    double q1 = 0.0;      // 25th percentile
    double median = 0.0;  // 50th percentile (the thick line of the box plot)
    double q3 = 0.0;      // 75th percentile
    double p90 = 0.0;     // 90th percentile, the upper whisker
    // The median of the score: over every target, a target without donors
    // counting as +infinity (see combination_score.h).
    double score_median = 0.0;
};

// Percentiles interpolate linearly between the closest ranks: of the n values
// in ascending order x[0] <= .. <= x[n-1], the p-th percentile lies at rank
// h = (n - 1) * p / 100 and is x[floor h] + (h - floor h) * (x[floor h + 1] - x[floor h]).
// So the median of an even count is the midpoint of the two middle values.
// The mean sums the values in their given order. The values are reordered.
deviation_summary summarise_deviations(std::vector<double>& finite_values, int non_finite_count);
