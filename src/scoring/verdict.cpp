#include "scoring/verdict.h"

#include "scoring/bootstrap.h"

paired_verdict verdict_of_share(double share) {
    // NaN compares false both ways: not shown.
    if (share >= verdict_level) return {share, verdict_state::better};
    if (share <= 1.0 - verdict_level) return {share, verdict_state::worse};
    return {share, verdict_state::not_shown};
}

paired_verdict paired_verdict_of(std::span<const double> scheme_scores, std::span<const double> other_scores) {
    return verdict_of_share(share_lower(scheme_scores, other_scores));
}

const char* verdict_word(verdict_state state) {
    switch (state) {
        case verdict_state::better: return "lepsi";
        case verdict_state::worse: return "horsi";
        case verdict_state::not_shown: break;
    }
    return "neprokazano";
}
