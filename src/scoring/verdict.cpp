/*
 * Turns the paired resample scores of two schemes into a verdict. The two entry points that take
 * scores first check that both schemes have one; the verdict then needs the share of strict wins
 * in each direction, the plain share only the first.
 */
#include "scoring/verdict.h"

#include <cmath>
#include <limits>

#include "scoring/bootstrap.h"

paired_verdict verdict_of_shares(double share_lower, double share_higher) {
    // NaN compares false both ways: not shown.
    if (share_lower >= verdict_level) return {share_lower, verdict_state::better};
    // The share handed back stays the scheme's own: 0.02 against 0.97 gives worse with 0.02.
    if (share_higher >= verdict_level) return {share_lower, verdict_state::worse};
    return {share_lower, verdict_state::not_shown};
}

namespace {

bool both_scored(double scheme_score, double other_score) {
    return !std::isnan(scheme_score) && !std::isnan(other_score);
}

}  // namespace

paired_verdict paired_verdict_of(double scheme_score, std::span<const double> scheme_scores, double other_score,
                                 std::span<const double> other_scores) {
    if (!both_scored(scheme_score, other_score)) return {std::numeric_limits<double>::quiet_NaN(), verdict_state::none};
    // Swapping the arguments counts the other's strict wins; ties enter neither share, so the two
    // need not add up to 1.
    return verdict_of_shares(share_lower(scheme_scores, other_scores), share_lower(other_scores, scheme_scores));
}

double share_between_scores(double scheme_score, std::span<const double> scheme_scores, double other_score,
                            std::span<const double> other_scores) {
    if (!both_scored(scheme_score, other_score)) return std::numeric_limits<double>::quiet_NaN();
    return share_lower(scheme_scores, other_scores);
}

const char* verdict_word(verdict_state state) {
    switch (state) {
        case verdict_state::better: return "lepsi";
        case verdict_state::worse: return "horsi";
        case verdict_state::none: return "-";
        case verdict_state::not_shown: break;
    }
    return "neprokazano";
}
