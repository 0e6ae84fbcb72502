#pragma once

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
// The index refers to the table's rows, which must stay where they are while
// it is used (a table moved keeps them; a table copied does not).
struct euclidean_index {
    struct node {
        int begin = 0, end = 0;    // its points
        int left = -1, right = -1;  // children; -1 for a leaf
    };
    int n = 0;                      // values per row
    std::vector<const double*> points;  // the values of each point's row (after its ID), in tree order
    std::vector<int> rows;          // the table row of each point
    std::vector<node> nodes;        // nodes[0] is the root
    std::vector<double> low, high;  // each node's box, n values each

    bool empty() const { return rows.empty(); }
};

euclidean_index make_euclidean_index(const catchment_table& table);

// The smallest plain sum from the target's values (n values, the ID left out)
// to a row other than `excluded`; +infinity when there is none.
double smallest_plain_sum(const euclidean_index& index, const double* target_values, int excluded);

// Appends to `rows` every table row other than `excluded` whose plain sum from
// the target is at most `bound`, in no particular order.
void rows_within(const euclidean_index& index, const double* target_values, double bound, int excluded,
                 std::vector<int>& rows);
