#pragma once

#include <vector>

#include "donors/andrews_curves.h"
#include "vocabulary/codes.h"

// A candidate's catchment ID, its distance from the target and its score (the
// maximum deviation under MD, the CE under CE).
struct screening_record {
    double id;
    double distance;
    double score;
};

// MD: the largest absolute deviation of the candidate's curve from the
// target's over the 201 points; NaN when any deviation is NaN.
double md_score(const double* target_curve, const double* candidate_curve);
// A candidate is an MD donor when its score is strictly below the limit.
inline bool is_md_donor(double score, double deviation_limit) { return score < deviation_limit; }

// CE: the Nash-Sutcliffe efficiency of the candidate's curve with the target's
// as the reference series, 1 - sum (c-o)^2 / sum (o-mean)^2. NaN when the
// target's curve is constant, where the quotient is 0/0 or hangs on a
// rounding residue.
double ce_score(const double* target_curve, const double* candidate_curve);
// The target's side of CE, the same for every candidate, so computed once per
// target: whether its curve is constant, and sum (o-mean)^2.
struct ce_reference {
    bool constant = false;
    double total_sum = 0.0;
};
ce_reference ce_reference_of(const double* target_curve);
double ce_score(const ce_reference& reference, const double* target_curve, const double* candidate_curve);
// A candidate is a CE donor when its CE is at least the limit (NaN never is).
inline bool is_ce_donor(double score, double ce_limit) { return score >= ce_limit; }

// True when every value of the curve equals its first.
bool is_constant_curve(const double* curve);

// The screening records of the candidates, curve j + 1 of the table belonging
// to candidate j, scored by MD or CE; the records are appended to `records`.
void screen_candidates(const andrews_table& table, const std::vector<double>& candidate_ids,
                       const std::vector<double>& candidate_distances, method_code method,
                       std::vector<screening_record>& records);
std::vector<screening_record> screen_candidates(const andrews_table& table, const std::vector<double>& candidate_ids,
                                                const std::vector<double>& candidate_distances, method_code method);

// Whether a score passes the method's test against its limit.
bool is_donor(method_code method, double score, double limit);
