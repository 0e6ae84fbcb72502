#pragma once

#include <vector>

#include "scoring/deviation_summary.h"

// The score of a descriptor combination, the one rule of every tool that
// ranks combinations: per parameter, the median of the deviations over the
// combination's targets, where a target without donors counts as +infinity
// (the transfer failed there) and a non-finite deviation of a target that has
// donors (its calibrated value is 0) is left out of that parameter; the score
// is the mean of the per-parameter medians. A combination that fails for half
// of its targets or more therefore scores +infinity. A parameter without any
// value (no target) has a NaN median, and the score is then NaN.

// The targets of one combination in target order, as the score reads them.
struct target_outcomes {
    int parameter_count = 0;
    std::vector<char> has_donors;    // per target
    std::vector<double> deviations;  // per target, parameter_count values

    void clear(int parameters) {
        parameter_count = parameters;
        has_donors.clear();
        deviations.clear();
    }
};

struct combination_summary {
    int targets = 0;
    int without_donors = 0;
    double share_with_donors = 0.0;  // of the targets; NaN without targets
    double score = 0.0;
    std::vector<deviation_summary> parameters;  // one per parameter
};

// values is scratch space, reused from call to call.
void summarise_combination(const target_outcomes& outcomes, std::vector<double>& values, combination_summary& summary);

// The score alone, with the counts the rank order takes, over some targets:
// the summary's figures to the bit, without the rest of it.
struct subset_score {
    int targets = 0;
    int without_donors = 0;
    double score = 0.0;
};
subset_score score_only(const target_outcomes& outcomes, std::vector<double>& values);

// The median of the finite values and `failures` values of +infinity, by the
// interpolation of deviation_summary; NaN when there is no value at all. The
// finite values are reordered.
double median_with_failures(std::vector<double>& finite_values, int failures);

// A deviation as the deviation file holds it and the evaluation reads it back:
// printf "%.4f" and the decimal read of that text, both exactly rounded. So a
// search in memory scores the same numbers as the evaluation of the files.
double deviation_as_written(double deviation);
