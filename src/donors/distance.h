#pragma once

#include <string>
#include <vector>

#include "common/run_settings.h"
#include "data/descriptor_combinations.h"

// One entry of distance_list: a gauged catchment's ID and its distance from
// the target; entry i belongs to gauged row i.
struct distance_entry {
    double id;
    double distance;
};

// The distance between two rows over columns 1..n (column 0, the ID, takes no
// part), by the metric of the run settings:
//   1 Minkowski    s = sum |a-b|^p; root_mode 1: s^(1/p), root_mode 2: s
//   2 cosine       1 - sum ab / (sqrt(sum a^2) sqrt(sum b^2)), never below 0.0
//   3 Chebyshev    max |a-b|
//   4 Canberra     sum |a-b| / (|a|+|b|), a term with |a|+|b| = 0.0 adding 0.0
//   5 Bray-Curtis  sum |a-b| / sum |a+b|
// Sums and maxima start at 0.0 and take the columns in order.
double catchment_distance(const double* a, const double* b, int n, const run_settings& settings);

// Fills distance_list with one entry per gauged row, in gauged order. An entry
// that can be neither the smallest distance nor a candidate's may hold
// +infinity in place of its distance (Euclidean distances of far catchments).
void compute_distances(const target_split& split, const run_settings& settings,
                       std::vector<distance_entry>& distance_list);

// The smallest distance of the list; +infinity when the list is empty or holds
// only NaN and infinite distances.
double minimum_distance(const std::vector<distance_entry>& distance_list);

// The gauged rows (their indices, in gauged order) whose distance is at most
// x_multiple times the minimum; a NaN distance never passes.
std::vector<int> select_candidates(const std::vector<distance_entry>& distance_list, double x_multiple,
                                   double minimum);

// "minimalni vzdalenost: ..." and "pocet minimalnich vzdalenoti: ..."
std::string candidate_search_report(double minimum, int candidate_count);
