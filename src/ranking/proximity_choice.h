#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ranking/combination_results.h"
#include "scoring/baselines.h"
#include "vocabulary/codes.h"

// Spatial proximity at its best: the k catchments nearest on the globe
// (scoring/baselines), combined by any rule (weighted_mean/combination_rules),
// with k and the rule chosen as a search chooses a scheme, by
// cross-validation. The comparison weighs the best combination against this,
// beside spatial proximity at a fixed k.
//
// The sweep: every rule at k = 1, 2, ... over the comparison's targets, under
// the ranking's measure and the other, until it stops falling: it runs to
// k = proximity_sweep_least, and on while at the last k some rule under some
// measure still scores lower than at every smaller k, to
// proximity_sweep_most at the most.
//
// The choice: the targets fall into folds (scoring/target_folds); for each,
// the k and rule of the sweep that rank first (the ranking's rule: the lower
// score, fewer targets without donors, then the smaller k, then the rule's
// order: prumer, median, logprumer, medoid) over the other folds' targets
// give the fold's targets their outcomes. The cross-validated scheme is every
// target's outcome so chosen without its fold; the choice over every target
// is the one to apply.

inline constexpr int proximity_sweep_least = 20;
inline constexpr int proximity_sweep_most = 100;

struct proximity_choice {
    proximity_summary summary;
    target_outcomes percent;  // the cross-validated outcomes, in percent of the calibrated value
    // Every k and rule of the sweep, rule by rule, k ascending, scored over
    // every target (not resampled) under the ranking's measure and the other.
    std::vector<scheme_result> sweep;
    std::vector<scheme_result> other_sweep;
};

// Outcomes in percent of the calibrated value taken to percent of the spread.
using spread_rescaler = std::function<target_outcomes(const target_outcomes& percent)>;

// `baseline` gives the targets and the eligible catchments, in percent;
// to_spread takes outcomes to the spread; spread_ranks says which of the two
// the ranking measures by; `folds` are as many as the targets allow.
proximity_choice choose_proximity(const baseline_inputs& baseline, std::span<const double> latitude,
                                  std::span<const double> longitude, int folds, bool spread_ranks,
                                  const spread_rescaler& to_spread);

// The name of a sweep row: "prostorova_blizkost_k8" for the mean (as ever),
// "prostorova_blizkost_median_k8" for another rule.
std::string proximity_sweep_name(const proximity_setting& setting);
