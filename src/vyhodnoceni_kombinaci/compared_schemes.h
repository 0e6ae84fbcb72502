#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ranking/comparison.h"
#include "vyhodnoceni_kombinaci/combination_evaluation.h"

// --srovnani, once the combinations are ranked: the files of the best few
// combinations read again for their scored targets, and the comparison of
// ranking/comparison over them (the baselines over the targets of the
// combination ranked first, in its target order, and the bootstrap). Sets the
// intervals and shares of those combinations and the evaluation's comparison.
void compare_schemes(const comparison_inputs& inputs, const scored_targets& scored,
                     const std::vector<std::size_t>& order, run_evaluation& evaluation);
