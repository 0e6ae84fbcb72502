#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "scoring/parameter_spread.h"

// A parameter whose calibrated values change sign or come near 0 makes the
// percent deviation of its transfers explode (|t / c * 100 - 100| for c near
// 0); the warning points to the deviation in percent of the spread. "" for a
// parameter without the trouble; p counts from 1, names are the parameter
// table's.
std::string parameter_warning(int parameter, const parameter_spread& spread, const column_names& names);

// One line per such parameter for the error stream, "varovani: soubor
// parametry_modelu.txt: " before each warning; "" when none has it.
std::string parameter_warning_lines(const std::vector<parameter_spread>& spreads, const column_names& names);
