#pragma once

#include <cstddef>
#include <vector>

#include "ranking/combination_results.h"

// The rank order: the lower score first; among equal scores the combination
// with fewer targets without donors, then the lower combination number (then
// the earlier scheme of a search's grid). A
// combination without a score (NaN) ranks behind all that have one.
bool ranks_before(const combination_result& a, const combination_result& b);

// Indices into the combinations, best first.
std::vector<std::size_t> rank_order(const std::vector<combination_result>& combinations);
