#pragma once

#include <string>
#include <vector>

#include "ranking/combination_results.h"
#include "vyhodnoceni_kombinaci/scored_targets.h"

// Reads the deviation and donor-count files of every combination from the
// output folders in the working folder (the current one) and summarises them over the scored
// targets. A combination whose folder holds neither file has 0 targets; a
// missing folder, one of the two files without the other, or a malformed line
// throws run_stop.
run_evaluation evaluate_run(const std::string& method_tag,
                            const std::vector<std::vector<int>>& combination_columns, const scored_targets& scored,
                            const deviation_rescaling* rescaling = nullptr);

// One combination's targets as its files give them, in the order in which
// their IDs first appear (none when its folder holds neither file).
combination_targets read_combination_targets(const std::string& method_tag,
                                             int number, const scored_targets& scored,
                                             const deviation_rescaling* rescaling);
