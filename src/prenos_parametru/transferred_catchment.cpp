/*
 * Copies what the tables need from a catchment's result, then adds to it in place.
 * transferred_catchment_of comes first; the two setters, used for --interval, read the parameters
 * and the smallest distance it has stored.
 */
#include "prenos_parametru/transferred_catchment.h"

transferred_catchment transferred_catchment_of(const run_context& run, const target_result& result) {
    transferred_catchment catchment;
    catchment.id = result.id;
    catchment.donor_count = result.donor_count();
    catchment.source = result.source;
    catchment.parameters = result.parameters;
    catchment.range = parameter_range_of(run.parameters, result.transfer_records);
    catchment.minimum_distance = result.minimum_distance;
    catchment.sources = result.transfer_records;
    return catchment;
}

void set_prediction_intervals(const prediction_intervals& intervals, const feasible_range& range,
                              transferred_catchment& catchment) {
    const std::size_t count = intervals.parameters.size();
    // Both vectors get their full length before the loop, since interval_bounds writes straight
    // into their elements.
    catchment.interval_lower.resize(count);
    catchment.interval_upper.resize(count);
    for (std::size_t h = 0; h < count; ++h) {
        interval_bounds(intervals.parameters[h], catchment.parameters[h], catchment.interval_lower[h],
                        catchment.interval_upper[h]);
        // The cut comes after the bounds, as it changes the pair just written, and only where the
        // parameter is marked for it.
        if (intervals.parameters[h].cut)
            cut_to_range(range.lower[h], range.upper[h], catchment.interval_lower[h], catchment.interval_upper[h]);
    }
}

void set_distance_standing(const nearest_distance_reference& reference, transferred_catchment& catchment) {
    catchment.distance_percentile = distance_percentile(reference, catchment.minimum_distance);
    catchment.far = is_far_target(reference, catchment.minimum_distance);
}
