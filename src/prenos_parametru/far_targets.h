#pragma once

#include <vector>

// How an ungauged catchment's smallest distance (to the nearest possible
// donor, under the scheme's descriptors and metric) stands among those of the
// gauged catchments as leave-one-out targets of the same scheme. A catchment
// farther than the gauged ones' 95th percentile lies outside the descriptor
// space the gauged catchments cover: its transfer is an extrapolation, and
// the intervals, built from gauged catchments, do not speak for it.
struct nearest_distance_reference {
    std::vector<double> sorted;  // the gauged targets' finite smallest distances, ascending
};

nearest_distance_reference nearest_distance_reference_of(std::vector<double> distances);

// The percentage of the gauged distances that are smaller than `distance`;
// NaN for a distance that is not finite (no candidate at all) or without
// gauged distances.
double distance_percentile(const nearest_distance_reference& reference, double distance);

// Beyond the 95th percentile: at least 95 % of the gauged distances are
// smaller, that is, the distance exceeds the one of rank ceil(0.95 m) of the
// m gauged ones (counted in whole numbers, free of rounding).
bool is_far_target(const nearest_distance_reference& reference, double distance);
