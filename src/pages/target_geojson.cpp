/*
 * Writes one feature per target by walking arrays that run in parallel, all indexed by the
 * target's position in targets.ids. Errors and verdicts are computed once for all targets before
 * the loop, which then only picks out values and appends the properties in their fixed order.
 */
#include "pages/target_geojson.h"

#include "data/column_names.h"
#include "report/geojson_text.h"

namespace {

std::string verdict_value(target_verdict verdict) {
    switch (verdict) {
        case target_verdict::better: return json_string("lepsi");
        case target_verdict::worse: return json_string("horsi");
        case target_verdict::same: return json_string("stejne");
        // Leaves the switch for the null below.
        case target_verdict::unknown: break;
    }
    return json_null;
}

}  // namespace

std::string targets_geojson_text(const run_evaluation& evaluation) {
    // evaluation.mapped must be set, as it is dereferenced unchecked.
    const mapped_targets& targets = *evaluation.mapped;
    const std::size_t parameters = static_cast<std::size_t>(targets.scheme.parameter_count);
    const std::vector<double> errors = target_errors(targets.scheme);
    std::vector<std::vector<double>> baseline_errors;
    for (const target_outcomes& baseline : targets.baselines) baseline_errors.push_back(target_errors(baseline));
    // Null when no baseline has that name; the verdicts then stay empty, and the check in the loop
    // leaves the property out of every feature.
    const target_outcomes* against = baseline_outcomes_named(targets, verdict_baseline);
    std::vector<target_verdict> verdicts;
    if (against != nullptr) verdicts = target_verdicts(errors, target_errors(*against));

    std::vector<std::string> names;
    // Parameter numbers start at 1 for the label, while names is indexed from 0.
    for (std::size_t p = 1; p <= parameters; ++p)
        names.push_back("odchylka_" + parameter_label(evaluation.parameter_names, static_cast<int>(p)));
    std::vector<std::string> features;
    for (std::size_t t = 0; t < targets.ids.size(); ++t) {
        std::vector<geojson_property> properties{{"ID", json_number(targets.ids[t])},
                                                 {"ma_darce", json_boolean(targets.scheme.has_donors[t] != 0)}};
        for (std::size_t p = 0; p < parameters; ++p)
            properties.push_back({names[p], json_number(targets.scheme.deviations[t * parameters + p])});
        properties.push_back({"odchylka_povodi", json_number(errors[t])});
        for (std::size_t b = 0; b < baseline_errors.size(); ++b)
            properties.push_back({targets.baseline_names[b] + "_odchylka_povodi", json_number(baseline_errors[b][t])});
        if (against != nullptr)
            properties.push_back({std::string("verdikt_") + verdict_baseline, verdict_value(verdicts[t])});
        features.push_back(geojson_feature(point_geometry(targets.latitude[t], targets.longitude[t]), properties));
    }
    return geojson_collection(features);
}
