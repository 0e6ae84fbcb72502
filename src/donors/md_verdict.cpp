#include "donors/md_verdict.h"

#include <cmath>

#include "donors/point_pairs.h"
#include "donors/screening.h"

namespace {

// max |(target_i - target_shift) - (candidate_i - candidate_shift)| over the
// 201 points, NaN when any gap is NaN. The maximum is found in any order, so
// on pairs of points, four pairs at a time into separate maxima that do not
// wait for each other. A NaN gap, which no maximum takes, shows in the sum of
// the gaps: a sum of values that are not negative is NaN only through one.
double largest_shifted_gap(const double* target, double target_shift, const double* candidate,
                           double candidate_shift) {
    const point_pair shift_t = {target_shift, target_shift};
    const point_pair shift_c = {candidate_shift, candidate_shift};
    const point_pair_mask magnitude = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
    constexpr int lanes = 4;
    point_pair largest[lanes] = {};
    point_pair sum[lanes] = {};
    const auto gap_at = [&](int lane, point_pair gap) {
        gap = reinterpret_cast<point_pair>(reinterpret_cast<point_pair_mask>(gap) & magnitude);
        sum[lane] += gap;
        largest[lane] = gap > largest[lane] ? gap : largest[lane];
    };
    // Points 0 .. 199 in pairs, then point 200 alone.
    static_assert((curve_pairs - 1) % lanes == 0);
    for (int p = 0; p + 1 < curve_pairs; p += lanes)
        for (int lane = 0; lane < lanes; ++lane) {
            const int at = 2 * (p + lane);
            gap_at(lane, (load_pair(target + at) - shift_t) - (load_pair(candidate + at) - shift_c));
        }
    const double last = (target[curve_points - 1] - target_shift) - (candidate[curve_points - 1] - candidate_shift);
    gap_at(0, point_pair{last, 0.0});
    double result = 0.0;
    double total = 0.0;
    for (int lane = 0; lane < lanes; ++lane)
        for (int half = 0; half < 2; ++half) {
            total += sum[lane][half];
            if (largest[lane][half] > result) result = largest[lane][half];
        }
    return total == total ? result : std::nan("");
}

}  // namespace

void md_donor_positions(const std::vector<const double*>& raw_curves, const std::vector<curve_extremes>& extremes,
                        double limit, md_verdict_scratch& scratch, std::vector<int>& donors) {
    const double maximum = common_maximum(extremes);
    const bool estimable = maximum > 0.0 && std::isfinite(maximum);
    if (scratch.scaled.size() < 2 * static_cast<std::size_t>(curve_stride))
        scratch.scaled.resize(2 * static_cast<std::size_t>(curve_stride));
    double* const scaled_target = scratch.scaled.data();
    double* const scaled_candidate = scaled_target + curve_stride;
    bool target_scaled = false;
    const double* target = raw_curves.front();
    const double target_shift = extremes.front().shift;
    for (std::size_t c = 1; c < raw_curves.size(); ++c) {
        const double* candidate = raw_curves[c];
        const double candidate_shift = extremes[c].shift;
        if (estimable) {
            const double estimate = largest_shifted_gap(target, target_shift, candidate, candidate_shift) / maximum;
            if (estimate < limit - verdict_margin) {
                donors.push_back(static_cast<int>(c) - 1);
                continue;
            }
            if (estimate > limit + verdict_margin) continue;
        }
        if (!target_scaled) {
            scale_curve(target, target_shift, maximum, scaled_target);
            target_scaled = true;
        }
        scale_curve(candidate, candidate_shift, maximum, scaled_candidate);
        if (is_md_donor(md_score(scaled_target, scaled_candidate), limit)) donors.push_back(static_cast<int>(c) - 1);
    }
}
