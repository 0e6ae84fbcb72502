#pragma once

#include <span>

// Whether one scheme beats another on the targets, from their paired
// bootstrap resample scores (scoring/bootstrap.h): the share of resamples in
// which the scheme scores strictly lower than the other (a NaN score counting
// as +infinity, a tie as not lower), and at 95 % the verdict: better where
// that share is at least 0.95, worse where the other scores strictly lower
// in at least 0.95 of the resamples, otherwise not shown either way. Worse
// is weighed on the other's share, not as a share of at most 0.05, so that
// two schemes that tie in most resamples are not shown either way rather
// than called worse. Any two schemes over the same targets in the same order
// are weighed so: the best combination against a baseline, or any other
// scheme row. A scheme without a score (NaN: no target, or a parameter
// without a finite deviation) has no verdict against anything, nor anything
// against it: its share is NaN and its state none.
enum class verdict_state { better, worse, not_shown, none };

struct paired_verdict {
    double share = 0.0;  // NaN without resamples
    verdict_state state = verdict_state::not_shown;
};

inline constexpr double verdict_level = 0.95;

// The verdict of the two shares: the scheme's of resamples strictly lower,
// and the other's.
paired_verdict verdict_of_shares(double share_lower, double share_higher);
// The verdict of a scheme (its score and resample scores) against another.
paired_verdict paired_verdict_of(double scheme_score, std::span<const double> scheme_scores, double other_score,
                                 std::span<const double> other_scores);

// The share of resamples in which a scheme scores strictly lower than
// another, where both have a score; NaN otherwise.
double share_between_scores(double scheme_score, std::span<const double> scheme_scores, double other_score,
                            std::span<const double> other_scores);

// The verdict's word in the reports: "lepsi", "horsi", "neprokazano", and
// "-" for none.
const char* verdict_word(verdict_state state);
