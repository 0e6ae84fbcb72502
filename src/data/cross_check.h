#pragma once

#include "common/catchment_table.h"

// Checks that both tables name the same catchments, each once. Every catchment
// missing from one table, and every ID repeated within a table, gets a line in
// the error log errors/chybove_hlaseni.txt. Then the error-log gate: while the
// log exists, from this run or an earlier one, the run stops.
void cross_check_catchments(const catchment_table& parameter_table, const catchment_table& descriptor_table);
