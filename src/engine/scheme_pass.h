#pragma once

#include <span>
#include <vector>

#include "common/transfer_scheme.h"
#include "engine/donor_pool.h"
#include "engine/target_pass.h"

// One target's pass under several schemes at once, for a search that weighs
// them: the candidates of vyber_donoru's rule found and screened once, the k
// nearest found once for the largest k (their first k serve each smaller k),
// and every combination rule applied to the same donors. Each scheme's
// parameters are those compute_target gives under it, to the bit.

// Per scheme, in the order given: whether the target has donors, and the
// deviations of its parameters from its calibrated ones (one per parameter).
struct scheme_outcomes {
    int parameter_count = 0;
    std::vector<char> has_donors;
    std::vector<double> deviations;
};

// Scratch space of one worker besides the target's.
struct scheme_workspace {
    target_workspace target;
    target_result result;
    std::vector<screening_record> records;
    std::vector<const double*> rows;
    std::vector<int> ranks;
    std::vector<combination_rule> rules;
    std::vector<double> parameters;
    std::vector<double> deviations;
};

// The target's outcomes under every scheme (a target of the pool, whose
// calibrated parameters its deviations are taken from).
void compute_target_schemes(const run_context& run, const donor_pool& pool, const target_request& target,
                            std::span<const transfer_scheme> schemes, scheme_workspace& workspace,
                            scheme_outcomes& outcomes);
