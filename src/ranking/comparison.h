#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/donor_rules.h"
#include "ranking/combination_results.h"
#include "ranking/gauged_catchments.h"

// How many of the best combinations get the bootstrap's interval.
inline constexpr std::size_t compared_combinations = 20;
// Spatial proximity with k donors: k without max_darcu or --blizkost-k.
inline constexpr int default_proximity_donors = 5;
// The folds over which spatial proximity's k and rule are cross-validated
// where the tool has no --krizove K.
inline constexpr int default_proximity_folds = 5;

// k of spatial proximity with k donors: --blizkost-k where given (above 0),
// else max_darcu where the donor rules set it, else the default.
int proximity_donors_of(int option_value, const donor_rules& rules);

struct comparison_inputs {
    const gauged_catchments* gauged = nullptr;
    const parameter_lookup* calibrated = nullptr;    // over gauged->parameters
    const deviation_rescaling* rescaling = nullptr;  // with --odchylka rozpeti
    int resamples = default_resamples;
    bool spatial_proximity = false;                  // the coordinates are given
    int proximity_donors = default_proximity_donors;  // k of spatial proximity with k donors
    // Per parameter, the spreads of the calibrated values: the other measure
    // than the ranking's needs them whatever --odchylka says.
    const std::vector<parameter_spread>* spreads = nullptr;
    int workers = 1;
    int proximity_folds = default_proximity_folds;  // of spatial proximity's cross-validated choice
};

// A scheme of the comparison besides the combinations and the baselines (a
// search's cross-validated choice): its outcomes over rank 1's targets, in
// their order.
struct further_scheme {
    std::string name;
    const target_outcomes* outcomes = nullptr;          // under the ranking's measure
    const target_outcomes* percent_outcomes = nullptr;  // in percent, where the ranking measures in the spread
};

// --srovnani, once the combinations are ranked and the targets of the best
// few are at hand: the baselines over the scored targets of the combination
// ranked first (in its target order), and the bootstrap of those and of the
// best few combinations; sets the intervals and shares of those combinations
// and the evaluation's comparison. best[rank] holds the
// scored targets of the combination at order[rank], for each rank below
// compared_combinations and the number of combinations; first_percent holds
// rank 1's outcomes in percent of the calibrated value (best[0]'s own where
// the ranking measures so); first_source names where rank 1's targets come
// from, in the stops for a target without calibrated parameters. The further
// schemes are resampled with the rest (so paired with them) and follow the
// baselines.
void compare_best_targets(const comparison_inputs& inputs, std::vector<combination_targets>& best,
                          const target_outcomes& first_percent, const std::string& first_source,
                          const std::vector<std::size_t>& order, run_evaluation& evaluation,
                          const std::vector<further_scheme>& further = {});

// The baselines over targets given by their IDs, in target order: the
// regional median, then where the inputs ask for spatial proximity, with one
// donor, with k donors and at its cross-validated k and rule (ranking/
// proximity_choice.h, with its sweep), under the ranking's measure and the
// other. The outcomes of each, as a combination's.
struct baseline_set {
    std::vector<int> target_rows;  // in the parameter table
    std::vector<target_outcomes> ranked;
    std::vector<target_outcomes> other;
    std::optional<proximity_summary> proximity;
    std::vector<scheme_result> sweep_ranked;
    std::vector<scheme_result> sweep_other;
};
baseline_set baseline_outcomes(const comparison_inputs& inputs, const std::vector<double>& target_ids,
                               const std::string& first_source);

// The names of the baselines in the files, in that order.
inline constexpr const char* baseline_names[] = {"regionalni_median", "prostorova_blizkost", "prostorova_blizkost_k",
                                                 "prostorova_blizkost_krizova"};

// Outcomes in percent of the calibrated value (of the targets at target_rows
// of the parameter table) taken to percent of each parameter's spread, as the
// evaluation rescales a deviation file's.
target_outcomes outcomes_in_spread(const comparison_inputs& inputs, std::span<const int> target_rows,
                                   const target_outcomes& percent);

// The comparison of the best combination (its number, its outcomes under
// the ranking's measure with their resample scores, and its outcomes in
// percent of the calibrated value) with the baselines over its targets,
// which are resampled here; their resample scores under the ranking's
// measure go to ranked_scores, for the shares of other combinations.
run_comparison comparison_of(const comparison_inputs& inputs, int best_number, const target_outcomes& first_ranked,
                             std::span<const double> first_scores, const target_outcomes& first_percent,
                             const baseline_set& baselines, std::vector<std::vector<double>>& ranked_scores,
                             const std::vector<further_scheme>& further = {});

// Where the coordinates are given, the evaluation's map of the combination
// numbered `combination` and of the baselines over its targets (ids).
void keep_map(const comparison_inputs& inputs, int combination, const std::vector<double>& ids,
              const target_outcomes& outcomes, const std::vector<target_outcomes>& baselines,
              run_evaluation& evaluation);

// A combination's shares of resamples in which it scores strictly lower than
// each baseline (baseline_scores, as comparison_of leaves them), NaN where it
// or the baseline has no score.
std::vector<double> shares_below_baselines(double score, std::span<const double> resample_scores,
                                           const run_comparison& comparison,
                                           const std::vector<std::vector<double>>& baseline_scores);

// Whether a scheme of the comparison is one of the baselines.
bool is_baseline(const scheme_result& scheme);

// A scheme of the comparison: its summary over its outcomes and the interval
// of its resample scores (NaN without a score).
scheme_result scheme_of(std::string name, const target_outcomes& outcomes, std::span<const double> resample_scores);
