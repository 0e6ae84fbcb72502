/*
 * Gathers the table values of one ungauged catchment in two steps: transferred_catchment_of takes
 * over the results and leaves the interval bounds empty, and set_prediction_intervals fills them
 * where intervals are wanted.
 */
#include "prenos/transferred_catchment.h"

transferred_catchment transferred_catchment_of(const run_context& run, const target_result& result) {
    return {result.id, result.donor_count(), result.source, result.parameters,
            parameter_range_of(run.parameters, result.transfer_records), {}, {}};
}

void set_prediction_intervals(const prediction_intervals& intervals, transferred_catchment& catchment) {
    const std::size_t count = intervals.parameters.size();
    catchment.interval_lower.resize(count);
    catchment.interval_upper.resize(count);
    // The catchment needs at least as many parameters as there are intervals, since h indexes
    // both.
    for (std::size_t h = 0; h < count; ++h)
        interval_bounds(intervals.parameters[h], catchment.parameters[h], catchment.interval_lower[h],
                        catchment.interval_upper[h]);
}
