/*
 * Gathers the coordinates of a list of targets with the outcomes of one scheme and its baselines,
 * and reduces outcomes to one figure per target. map_targets fills the record, and
 * baseline_outcomes_named picks one baseline out of it. target_errors turns a scheme's outcomes
 * into a list of errors, and target_verdicts compares two such lists position by position, so both
 * must follow the same target order.
 */
#include "ranking/mapped_targets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scoring/percentile.h"

mapped_targets map_targets(const gauged_catchments& gauged, const parameter_lookup& calibrated, int combination,
                           const std::vector<double>& ids, const target_outcomes& scheme,
                           const std::vector<target_outcomes>& baselines, const std::vector<std::string>& names) {
    mapped_targets targets;
    targets.combination = combination;
    targets.ids = ids;
    for (const double id : ids) {
        // The row found through the calibrated parameters indexes the coordinates directly, so
        // both tables must keep the same row order.
        const std::size_t row = static_cast<std::size_t>(calibrated.row_of_id.at(id));
        targets.latitude.push_back(gauged.latitude[row]);
        targets.longitude.push_back(gauged.longitude[row]);
    }
    targets.scheme = scheme;
    targets.baselines = baselines;
    targets.baseline_names = names;
    return targets;
}

// The pointer leads into targets.baselines, so it holds only while that vector lives unchanged.
const target_outcomes* baseline_outcomes_named(const mapped_targets& targets, const std::string& name) {
    for (std::size_t b = 0; b < targets.baseline_names.size() && b < targets.baselines.size(); ++b)
        if (targets.baseline_names[b] == name) return &targets.baselines[b];
    return nullptr;
}

std::vector<double> target_errors(const target_outcomes& outcomes) {
    const std::size_t parameters = static_cast<std::size_t>(outcomes.parameter_count);
    std::vector<double> errors;
    std::vector<double> finite;
    for (std::size_t t = 0; t < outcomes.has_donors.size(); ++t) {
        if (outcomes.has_donors[t] == 0) {
            errors.push_back(std::numeric_limits<double>::infinity());
            continue;
        }
        finite.clear();
        for (std::size_t p = 0; p < parameters; ++p) {
            const double deviation = outcomes.deviations[t * parameters + p];
            if (std::isfinite(deviation)) finite.push_back(deviation);
        }
        // The percentile is taken from ascending values: deviations 9, NaN, 3, 5 leave 3, 5, 9 and
        // the error 5.
        std::sort(finite.begin(), finite.end());
        errors.push_back(sorted_percentile(finite, 50));
    }
    return errors;
}

std::vector<target_verdict> target_verdicts(const std::vector<double>& scheme_errors,
                                            const std::vector<double>& baseline_errors) {
    std::vector<target_verdict> verdicts;
    for (std::size_t t = 0; t < scheme_errors.size(); ++t) {
        const double scheme = scheme_errors[t];
        const double baseline = baseline_errors[t];
        // NaN goes first because < and > are both false for it, and it would otherwise end as
        // same, where two infinities rightly end.
        if (std::isnan(scheme) || std::isnan(baseline)) verdicts.push_back(target_verdict::unknown);
        else if (scheme < baseline) verdicts.push_back(target_verdict::better);
        else if (scheme > baseline) verdicts.push_back(target_verdict::worse);
        else verdicts.push_back(target_verdict::same);
    }
    return verdicts;
}
