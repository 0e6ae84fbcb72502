#pragma once

#include <string>

// The gnuplot script of one target: the donors' Andrews curves as step lines
// of line type 9, the target's curve last and bold, drawn on the screen and
// then into a colour PostScript file. The data file is named by its path under
// C:\donor_select, where the tool's users run it, in the given results folder.
// With no donors the script plots the target alone (the curve data file then
// has no donor column).
std::string plot_script_text(const std::string& method_tag, const std::string& results_folder, double target_id,
                             int donor_count);
