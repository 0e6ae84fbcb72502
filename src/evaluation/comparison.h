#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "evaluation/combination_evaluation.h"
#include "evaluation/gauged_catchments.h"

// How many of the best combinations get the bootstrap's interval.
inline constexpr std::size_t compared_combinations = 20;

struct comparison_inputs {
    const gauged_catchments* gauged = nullptr;
    const parameter_lookup* calibrated = nullptr;    // over gauged->parameters
    const scored_targets* scored = nullptr;          // the targets the scores count
    const deviation_rescaling* rescaling = nullptr;  // with --odchylka rozpeti
    int resamples = default_resamples;
    bool spatial_proximity = false;                  // the coordinates are given
    int workers = 1;
};

// --srovnani, once the combinations are ranked: the baselines over the scored
// targets of the combination ranked first (in its target order), and the
// bootstrap of those and of the best few combinations, whose files are read
// again. Sets the intervals and shares of those combinations and the
// evaluation's comparison.
void compare_schemes(const std::string& working_folder, const comparison_inputs& inputs,
                     const std::vector<std::size_t>& order, run_evaluation& evaluation);
