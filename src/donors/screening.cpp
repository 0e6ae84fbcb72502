/*
 * Scores candidate curves against a target's curve and tests scores against a limit. Curve 0 of
 * the table is the target and is compared with each later curve in turn, by largest deviation or
 * by CE. What CE needs of the target alone is worked out once, before the loop over candidates. A
 * NaN score passes neither method's test, so such a candidate is recorded but is no donor.
 */
#include "donors/screening.h"

#include <cmath>
#include <limits>

#include "common/square.h"
#include "donors/point_pairs.h"

double md_score(const double* target_curve, const double* candidate_curve) {
    // The search from 0 for a strictly larger deviation finds the same value
    // in whatever order the points come, so it runs on pairs of points.
    point_pair largest = {0.0, 0.0};
    // Gathers NaN lanes over all points; a lane once set stays set, whatever follows.
    point_pair_mask not_a_number = {0, 0};
    auto deviation_at = [&](point_pair deviation) {
        deviation = deviation < 0 ? -deviation : deviation;
        // A NaN would be passed over by the search and leave the candidate a
        // perfect score: it makes the score NaN instead.
        not_a_number |= deviation != deviation;
        largest = deviation > largest ? deviation : largest;
    };
    for (int p = 0; p + 1 < curve_pairs; ++p)
        deviation_at(load_pair(target_curve + 2 * p) - load_pair(candidate_curve + 2 * p));
    // The number of points is odd, so the last has no partner; the 0.0 beside it can neither raise
    // the maximum nor set the NaN mask.
    const double last = target_curve[curve_points - 1] - candidate_curve[curve_points - 1];
    deviation_at(point_pair{last, 0.0});
    if (not_a_number[0] || not_a_number[1]) return std::numeric_limits<double>::quiet_NaN();
    return largest[1] > largest[0] ? largest[1] : largest[0];
}

bool is_constant_curve(const double* curve) {
    // The negated equality makes a NaN anywhere, even in the first value, count as not constant.
    for (int i = 1; i < curve_points; ++i)
        if (!(curve[i] == curve[0])) return false;
    return true;
}

ce_reference ce_reference_of(const double* target_curve) {
    ce_reference reference;
    reference.constant = is_constant_curve(target_curve);
    double target_sum = 0.0;
    for (int i = 0; i < curve_points; ++i) target_sum += target_curve[i];
    // The divisor is the number of curve points written out, so it must change together with
    // curve_points.
    const double mean = target_sum / 201.0;
    for (int i = 0; i < curve_points; ++i) reference.total_sum += square(target_curve[i] - mean);
    return reference;
}

double ce_score(const ce_reference& reference, const double* target_curve, const double* candidate_curve) {
    if (reference.constant) return std::numeric_limits<double>::quiet_NaN();
    double residual_sum = 0.0;
    for (int i = 0; i < curve_points; ++i) residual_sum += square(candidate_curve[i] - target_curve[i]);
    // Equal curves give 1. A residual sum of 2 against a total of 8 gives 0.75, and a residual
    // above the total gives a negative score.
    return 1 - residual_sum / reference.total_sum;
}

double ce_score(const double* target_curve, const double* candidate_curve) {
    return ce_score(ce_reference_of(target_curve), target_curve, candidate_curve);
}

void screen_candidates(const andrews_table& table, const std::vector<double>& candidate_ids,
                       const std::vector<double>& candidate_distances, method_code method,
                       std::vector<screening_record>& records) {
    const double* const target_curve = table.curve(0);
    // MD never reads the reference, so an empty one saves two passes over the target's curve.
    const ce_reference reference = method == method_code::md ? ce_reference{} : ce_reference_of(target_curve);
    for (std::size_t j = 0; j < candidate_ids.size(); ++j) {
        const double* candidate_curve = table.curve(static_cast<int>(j) + 1);
        const double score = method == method_code::md ? md_score(target_curve, candidate_curve)
                                                       : ce_score(reference, target_curve, candidate_curve);
        // IDs and distances are matched by position, so candidate_distances needs an entry for
        // every ID. Existing records are kept.
        records.push_back({candidate_ids[j], candidate_distances[j], score});
    }
}

std::vector<screening_record> screen_candidates(const andrews_table& table, const std::vector<double>& candidate_ids,
                                                const std::vector<double>& candidate_distances, method_code method) {
    std::vector<screening_record> records;
    records.reserve(candidate_ids.size());
    screen_candidates(table, candidate_ids, candidate_distances, method, records);
    return records;
}

// The tests run in opposite directions and differ at the limit itself: a score equal to it fails
// under MD and passes under CE. Every method other than md is tested as CE.
bool is_donor(method_code method, double score, double limit) {
    return method == method_code::md ? is_md_donor(score, limit) : is_ce_donor(score, limit);
}
