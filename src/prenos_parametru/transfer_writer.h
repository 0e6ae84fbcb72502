#pragma once

#include <string>

#include "engine/target_pass.h"
#include "workers/target_pipeline.h"

// What prenos_parametru prints and writes for one ungauged catchment, from its
// result: its console line, then, in the formats and under the names of the
// leave-one-out run, the list of the catchments its parameters came from
// (distance file), their Andrews curves with its own (curve data) and the
// gnuplot script, whose data path points into the transfer's folder.
target_output transfer_output(const run_context& run, const std::string& folder, const target_result& result);
