#pragma once

#include <cstddef>
#include <span>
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

// A scheme of the comparison besides the combinations and the baselines (a
// search's cross-validated choice): its outcomes over rank 1's targets, in
// their order.
struct further_scheme {
    std::string name;
    const target_outcomes* outcomes = nullptr;
};

// The same once the targets of the best few are at hand: best[rank] holds the
// scored targets of the combination at order[rank], for each rank below
// compared_combinations and the number of combinations; first_source names
// where rank 1's targets come from, in the stops for a target without
// calibrated parameters. The further schemes are resampled with the rest (so
// paired with them) and follow the baselines.
void compare_best_targets(const comparison_inputs& inputs, std::vector<combination_targets>& best,
                          const std::string& first_source, const std::vector<std::size_t>& order,
                          run_evaluation& evaluation, const std::vector<further_scheme>& further = {});

// The baselines over targets given by their IDs, in target order: the
// regional median, then spatial proximity where the inputs ask for it. The
// outcomes of each, as a combination's.
std::vector<target_outcomes> baseline_outcomes(const comparison_inputs& inputs, const std::vector<double>& target_ids,
                                               const std::string& first_source);

// The names of the baselines in the files, in that order.
inline constexpr const char* baseline_names[] = {"regionalni_median", "prostorova_blizkost"};

// Whether a scheme of the comparison is one of the baselines.
bool is_baseline(const scheme_result& scheme);

// A scheme of the comparison: its summary over its outcomes and the interval
// of its resample scores (NaN without a score).
scheme_result scheme_of(std::string name, const target_outcomes& outcomes, std::span<const double> resample_scores);
