/*
 * Converts between a set's number and its columns when location may be a member, by splitting the
 * numbers into a block of plain sets followed by one equal block per weight. Inside a block the
 * work is left to combination_numbering, with n descriptors in the plain block and n - 1 in the
 * others. columns_of and number_of are inverses and must keep the same block layout, with sets of
 * one member as a special case in both.
 */
#include "hledani_deskriptoru/location_numbering.h"

#include <algorithm>

#include "data/location_member.h"

namespace {

// The sets of n descriptors, then those of n - 1 with location at a weight.
std::uint64_t plain_count(const location_numbering& numbering) {
    return combination_numbering{numbering.pool, numbering.n}.count();
}

std::uint64_t located_per_weight(const location_numbering& numbering) {
    return combination_numbering{numbering.pool, numbering.n - 1}.count();
}

std::vector<int> positions_in_pool(const std::vector<int>& pool, const combination& descriptors) {
    std::vector<int> positions;
    // Positions count from 0. A column that is not in the pool would get pool.size(), so the
    // columns must come from this pool.
    for (const int column : descriptors)
        positions.push_back(static_cast<int>(std::find(pool.begin(), pool.end(), column) - pool.begin()));
    return positions;
}

}  // namespace

std::uint64_t location_numbering::count() const {
    if (n < 1) return 0;
    if (n == 1) return plain_count(*this) + 1;
    // With 4 descriptors, n = 2 and 6 weights this is 6 + 6 * 4 = 30.
    return plain_count(*this) + static_cast<std::uint64_t>(weights) * located_per_weight(*this);
}

combination location_numbering::columns_of(std::uint64_t number) const {
    const combination_numbering plain{pool, n};
    const std::uint64_t plain_sets = plain_count(*this);
    if (number <= plain_sets) return plain.columns_of(plain.positions_of(number));
    if (n == 1) return {location_member(lone_location_weight_index)};
    const std::uint64_t per_weight = located_per_weight(*this);
    // With 4 descriptors and n = 2, number 13 gives index 13 - 6 - 1 = 6; with 4 sets per weight
    // that is set 6 % 4 + 1 = 3 at weight index 6 / 4 = 1. number_of returns 6 + 1 * 4 + 3 = 13.
    const std::uint64_t index = number - plain_sets - 1;
    const combination_numbering fewer{pool, n - 1};
    combination columns = fewer.columns_of(fewer.positions_of(index % per_weight + 1));
    columns.push_back(location_member(static_cast<int>(index / per_weight)));
    return columns;
}

std::uint64_t location_numbering::number_of(const combination& columns) const {
    const bool located = has_location_member(columns);
    combination descriptors;
    for (const int column : columns)
        if (!is_location_member(column)) descriptors.push_back(column);
    const std::vector<int> positions = positions_in_pool(pool, descriptors);
    if (!located) return combination_numbering{pool, n}.number_of(positions);
    // Location alone has one number, so the weight in columns is ignored here.
    if (n == 1) return plain_count(*this) + 1;
    // The location member comes last and holds weight index g as -1 - g: -1 is index 0, -3 is
    // index 2.
    const int weight_index = -columns.back() - 1;
    return plain_count(*this) + static_cast<std::uint64_t>(weight_index) * located_per_weight(*this) +
           combination_numbering{pool, n - 1}.number_of(positions);
}
