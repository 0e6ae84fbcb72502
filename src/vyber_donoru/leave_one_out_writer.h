#pragma once

#include <string>

#include "engine/target_pass.h"
#include "workers/target_pipeline.h"

// What vyber_donoru prints and writes for one leave-one-out target, from its
// result: the target's console lines, then the result files of its method in
// the method's order, in the combination's results folder.
target_output leave_one_out_output(const run_context& run, const std::string& folder, const target_result& result);
