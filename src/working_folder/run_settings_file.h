#pragma once

#include <optional>
#include <string_view>

#include "common/run_settings.h"

// settings/settings_clus.txt, read here alone: nine values separated by any
// white space, in the order of run_settings; whatever follows the ninth is not
// read. A value that is missing or not valid stops the run at once: no later
// value may slide into its place.
run_settings read_run_settings();
run_settings parse_run_settings(std::string_view text);

// The method alone (value no. 5), for a tool that acts on nothing else of the
// file: vyhodnoceni_kombinaci, which evaluates the results of a run made with
// these settings, reads neither the values before it nor those after. Nothing
// when the file holds fewer values or the fifth is no whole number; the code
// is not checked, and the caller stops in its own words.
std::optional<method_code> run_settings_method(std::string_view text);

// Stops the run for codes the run cannot act on; called after the report.
void check_run_settings(const run_settings& settings);

// Stops the run when it is to treat more catchments than the tables hold.
void check_target_count(const run_settings& settings, int catchments);
