#pragma once

#include <string>

// The gnuplot script of one target: the donors' Andrews curves as step lines
// of line type 9, the target's curve last and bold, drawn on the screen and
// then into a colour PostScript file. The data file is named by its path under
// C:\donor_select, where the tool's users run it. With no donors the script
// plots the target alone (the curve data file then has no donor column).
std::string plot_script_text(const char* method_tag, int combination_number, double target_id, int donor_count);
