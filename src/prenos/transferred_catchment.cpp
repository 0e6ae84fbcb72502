#include "prenos/transferred_catchment.h"

transferred_catchment transferred_catchment_of(const run_context& run, const target_result& result) {
    return {result.id, result.donor_count(), result.source, result.parameters,
            parameter_range_of(run.parameters, result.transfer_records)};
}
