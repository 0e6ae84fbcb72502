#pragma once

#include <cstdint>
#include <vector>

#include "data/descriptor_combinations.h"
#include "data/location_member.h"
#include "hledani_deskriptoru/combination_numbering.h"

// With location as a candidate member (--poloha, data/location_member.h),
// the sets of n members from a pool of D descriptors are numbered from 1:
// first every set of n descriptors, as combination_numbering numbers them,
// then for each weight in turn (0.5, 1, 2, 4, 8, 16, and with --schemata 32
// and 64) every set of n - 1 descriptors
// with location at that weight, in their order among the combinations of
// n - 1: the set j of n - 1 with weight g (from 0) is C(D, n) + g C(D, n - 1)
// + j. A set of one member is location alone once, at weight 1, numbered
// D + 1, since alone its weight scales every distance and curve alike. A
// set's descriptors are ascending and its location member comes last.
struct location_numbering {
    std::vector<int> pool;  // descriptor columns, ascending and distinct
    int n = 0;
    int weights = plain_location_weight_count;  // the first weights of location_weights

    std::uint64_t count() const;
    combination columns_of(std::uint64_t number) const;
    std::uint64_t number_of(const combination& columns) const;
};
