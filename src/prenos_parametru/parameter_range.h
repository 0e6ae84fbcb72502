#pragma once

#include <vector>

#include "donors/screening.h"
#include "weighted_mean/weighted_parameters.h"

// The smallest and the largest calibrated value of each parameter among the
// catchments whose parameters were transferred: the range a modeller should
// try around the transferred value. Without such catchments every bound is
// NaN; a NaN parameter among them makes its bounds NaN, as it makes the
// transferred value NaN.
struct parameter_range {
    std::vector<double> smallest;
    std::vector<double> largest;
};

parameter_range parameter_range_of(const parameter_lookup& parameters, const std::vector<screening_record>& sources);
