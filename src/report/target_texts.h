#pragma once

#include <span>
#include <string>
#include <vector>

#include "donors/screening.h"

// The texts of a target's result files, formed from its result.

// Line of the donor count file: "%.0f\t %d\n".
std::string donor_count_line(double target_id, int donor_count);

// The distance file: one line per record, its ID, distance and score each "%f\t".
std::string distance_file_text(const std::vector<screening_record>& records);

// The curve data file: 201 lines of t and the given curves (curve_points
// values apiece, the target's first), each "%.3f\t".
std::string curve_data_text(const std::vector<double>& t, std::span<const double> curves);

// The weighted-parameters file: the calibrated parameters of the target, then
// the transferred ones, each "%.4f\t", under a heading line each.
std::string weighted_parameters_text(std::span<const double> own, std::span<const double> weighted);

// The target's line of the deviation file: its ID and every deviation, each "%.4f\t".
std::string deviation_line(double target_id, std::span<const double> deviations);
