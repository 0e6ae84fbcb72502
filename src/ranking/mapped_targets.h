#pragma once

#include <string>
#include <vector>

#include "ranking/gauged_catchments.h"
#include "scoring/combination_score.h"

// Where the coordinates are given, the comparison keeps what the maps and the
// GeoJSON of the scored targets show: each target of the combination ranked
// first, in its target order, where it lies, how that combination and each
// baseline did there.
struct mapped_targets {
    int combination = 0;              // the number of the combination ranked first
    std::vector<double> ids;          // its scored targets
    std::vector<double> latitude;     // per target, degrees as the descriptor table gives them
    std::vector<double> longitude;
    target_outcomes scheme;           // its outcomes
    std::vector<std::string> baseline_names;  // as in the comparison file
    std::vector<target_outcomes> baselines;   // over the same targets
};

// The map of the combination numbered `combination` over its scored targets
// (rows of the calibrated parameters, which hold every one of them) and the
// baselines over the same targets, named in their order.
mapped_targets map_targets(const gauged_catchments& gauged, const parameter_lookup& calibrated, int combination,
                           const std::vector<double>& ids, const target_outcomes& scheme,
                           const std::vector<target_outcomes>& baselines, const std::vector<std::string>& names);

// The baseline that the map and the GeoJSON weigh the combination against,
// target by target (its name among baseline_names).
inline constexpr const char* verdict_baseline = "prostorova_blizkost_k";

// That baseline's outcomes, or none when the comparison has no such baseline.
const target_outcomes* baseline_outcomes_named(const mapped_targets& targets, const std::string& name);

// The error of a scheme on one target, a figure of the score's kind taken
// across the target's parameters instead of across targets: the median (the
// rule of scoring/percentile) of its finite deviations; +infinity without
// donors (the transfer failed there); NaN when no deviation is finite.
std::vector<double> target_errors(const target_outcomes& outcomes);

// How the combination did on a target against a baseline, by their target
// errors: lower is better, a failure (+infinity) loses to any finite error,
// two failures are the same; unknown where either error is NaN.
enum class target_verdict { better, worse, same, unknown };
std::vector<target_verdict> target_verdicts(const std::vector<double>& scheme_errors,
                                            const std::vector<double>& baseline_errors);
