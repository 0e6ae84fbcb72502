#pragma once

#include <vector>

#include "donors/andrews_curves.h"

// Which candidates are MD donors, without their scores: for a consumer that
// reads only the verdicts (a search), the exact maximum deviation of every
// candidate is more than it needs.
//
// The scaled curves are the shifted ones a_i = raw_i - m divided by their
// common maximum M, and 0 <= a_i <= M. The largest gap max |a_i - b_i| of the
// shifted curves, divided once by M, differs from the MD score of the scaled
// curves by less than 6 units of 2^-53 (each of the score's quotients and its
// difference rounds by at most half an ulp of a value of at most 1, the gap's
// difference and quotient likewise). So where that estimate lies farther than
// verdict_margin from the limit it decides as the score would; elsewhere, and
// whenever M is 0 or not finite or a value is NaN, the score itself decides.
inline constexpr double verdict_margin = 0x1p-46;

// Scratch space reused from target to target.
struct md_verdict_scratch {
    std::vector<double> scaled;  // the scaled target's curve, then a candidate's
};

// raw_curves and extremes as for scale_curves (the target's first); appends to
// `donors` the positions j, in order, of the candidates (curve j + 1) whose MD
// score is strictly below the limit.
void md_donor_positions(const std::vector<const double*>& raw_curves, const std::vector<curve_extremes>& extremes,
                        double limit, md_verdict_scratch& scratch, std::vector<int>& donors);
