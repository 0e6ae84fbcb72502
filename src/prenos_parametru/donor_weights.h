#pragma once

#include <vector>

#include "donors/screening.h"

// The weights with which the transfer averages its sources' parameters,
// normalised to sum to 1: (1 / d_i) / sum_j (1 / d_j), the sum in order from
// 0.0, with the distances as the weighted mean took them (0 given as 1e-12).
// A model run once per donor, its flows averaged with these weights, gives
// the inverse-distance mean of the outputs instead of the output of a mean
// parameter set, which the model may reject.
std::vector<double> normalised_weights(const std::vector<screening_record>& sources);
