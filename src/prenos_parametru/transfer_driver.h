#pragma once

#include "prenos_parametru/transfer_options.h"

// prenos_parametru's transfer in the current working folder (entry/run_tool
// enters it): progress and results on standard output, the tables, the map
// and the record in its folder of output_data/. The workers share the
// ungauged catchments; the output does not depend on their number.
void run_transfer(const transfer_options& options, int workers);
