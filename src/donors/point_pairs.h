#pragma once

#include <cstring>

// Two curve points side by side. The per-point arithmetic of the curves and
// their screening is done on pairs of points at once; each lane performs the
// same IEEE operation that a loop over single points would, so the results are
// bit for bit the same.
typedef double point_pair __attribute__((vector_size(16)));
typedef long long point_pair_mask __attribute__((vector_size(16)));

inline point_pair load_pair(const double* values) {
    point_pair pair;
    std::memcpy(&pair, values, sizeof pair);
    return pair;
}

inline void store_pair(double* values, point_pair pair) { std::memcpy(values, &pair, sizeof pair); }
