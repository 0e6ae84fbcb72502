#pragma once

#include "vocabulary/codes.h"

// The nine values of settings/settings_clus.txt, in file order. The codes
// hold whatever whole number the file gives; the checks after the settings
// report stop on those without a row in their table.
struct run_settings {
    metric_code metric{};          // distance metric
    double minkowski_p = 0.0;      // exponent p of the Minkowski metric
    root_mode_code root_mode{};    // Minkowski: 1 takes the 1/p power of the sum, 2 keeps the sum
    double x_multiple = 0.0;       // candidates lie within x_multiple times the smallest distance
    method_code method{};          // 1 MD, 2 CE, anything else: no screening
    double ce_limit = 0.0;         // CE donor: CE >= ce_limit
    double deviation_limit = 0.0;  // MD donor: maximum deviation < deviation_limit
    scope_code scope{};            // 1 every catchment is a target, 2 only the first target_count
    int target_count = 0;
};
