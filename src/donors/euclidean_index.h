#pragma once

#include <algorithm>
#include <vector>

#include "common/catchment_table.h"

// A k-d tree over the rows of a table, for the nearest catchment and the
// catchments near it under the Euclidean metric, without measuring the
// distance to every row.
//
// It works on plain sums: sum over w of (a_w - b_w) * (a_w - b_w), each
// difference formed as target minus row, summed in column order from 0.0, the
// same sums by which the full scan decides which exact distances it needs.
// A node is passed over only when the plain sum to its box already exceeds
// what is sought. That sum is formed from the box's nearest faces in the same
// order, and rounding is monotonic, so it never exceeds the plain sum of any
// row inside: the results are exactly those of a scan of every row.
//
// Rows with a value that is not finite are left out of the tree (their
// distances are NaN or infinite, so they are never the nearest nor near).
//
// The index holds its own copy of the values, point after point in tree
// order, so that a leaf's points lie side by side in memory.
struct euclidean_index {
    struct node {
        int begin = 0, end = 0;    // its points
        int left = -1, right = -1;  // children; -1 for a leaf
    };
    int n = 0;                      // values per row
    std::vector<double> points;     // n values (after the row's ID) per point, in tree order
    std::vector<int> rows;          // the table row of each point
    std::vector<node> nodes;        // nodes[0] is the root
    std::vector<double> low, high;  // each node's box, n values each

    bool empty() const { return rows.empty(); }
};

euclidean_index make_euclidean_index(const catchment_table& table);

// The bound on the plain sums of the rows sought, from the smallest plain sum:
// max(factor * smallest * widening, floor), factor and widening at least 1.
// It never decreases as the smallest sum grows, and is never below it.
struct sum_bound {
    double factor = 1.0;
    double widening = 1.0;
    double floor = 0.0;

    double of(double smallest) const { return std::max(factor * smallest * widening, floor); }
};

// The rows near a target, found in one walk of the tree: the smallest plain
// sum from the target's values (n values, the ID left out) to a row other than
// `excluded` (+infinity when there is none), and every row other than
// `excluded` whose plain sum is at most bound.of(smallest), in no particular
// order. The walk passes over a node only when its box lies beyond the bound
// of the smallest sum found so far, which is never below the final bound, so
// it finds what a search for the smallest sum followed by one for the rows
// within its bound would.
struct near_rows {
    double smallest = 0.0;
    std::vector<int> rows;
    std::vector<double> sums;  // the plain sum of each row found
    std::vector<double> kept_sums;  // scratch of find_nearest_rows
};
void find_near_rows(const euclidean_index& index, const double* target_values, int excluded, const sum_bound& bound,
                    near_rows& found);

// The rows nearest to a target, found in two walks of the tree: with `count`
// the number sought, every row other than `excluded` whose plain sum is at most
// bound.of(the count-th smallest plain sum) (every row when fewer rows than
// count lie in the tree), in no particular order, with their sums; smallest
// is the smallest sum. The first walk finds the count smallest sums, passing
// over a node only when its box lies beyond the count-th smallest found so
// far; the second takes the rows within the bound of the last of them.
void find_nearest_rows(const euclidean_index& index, const double* target_values, int excluded, int count,
                       const sum_bound& bound, near_rows& found);
