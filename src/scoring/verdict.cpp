#include "scoring/verdict.h"

#include "scoring/bootstrap.h"

paired_verdict verdict_of_shares(double share_lower, double share_higher) {
    // NaN compares false both ways: not shown.
    if (share_lower >= verdict_level) return {share_lower, verdict_state::better};
    if (share_higher >= verdict_level) return {share_lower, verdict_state::worse};
    return {share_lower, verdict_state::not_shown};
}

paired_verdict paired_verdict_of(std::span<const double> scheme_scores, std::span<const double> other_scores) {
    return verdict_of_shares(share_lower(scheme_scores, other_scores), share_lower(other_scores, scheme_scores));
}

const char* verdict_word(verdict_state state) {
    switch (state) {
        case verdict_state::better: return "lepsi";
        case verdict_state::worse: return "horsi";
        case verdict_state::not_shown: break;
    }
    return "neprokazano";
}
