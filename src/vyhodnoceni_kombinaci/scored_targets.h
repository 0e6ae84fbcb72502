#pragma once

#include <string>

#include "data/donor_rules.h"
#include "vyhodnoceni_kombinaci/id_index.h"

// The targets that the scores count. Without the donor rules, every target.
// With them (settings/settings_darci.txt in the working folder), only the
// targets whose calibration efficiency reaches min_ucinnost_cile: the others
// were computed and written by the run as ever, but their calibrated
// parameters are no truth to measure a transfer against. The rules are read
// and checked as every tool reads them, over the parameter table, which names
// the gauged catchments; neither table is read without the settings file.
struct scored_targets {
    donor_rules rules;  // per row of the parameter table
    id_index row_of_id;

    bool every_target() const { return !rules.in_use; }
    // Whether the target counts; stops for an ID that is no gauged catchment
    // (the results of a run with other tables), naming the file it came from.
    bool counts(double id, const std::string& path) const;
};

// Read in the working folder, the current one; a stop for a missing table
// names the folder by `folder_name` (common/input_file).
scored_targets read_scored_targets(const std::string& folder_name);
