#pragma once

#include <cstdint>
#include <vector>

// The combinations of n distinct descriptors from a pool of descriptor
// columns (ascending), in lexicographic order, numbered from 1 in that order:
// with the pool 1..4 and n = 2, (1 2) is 1, (1 3) is 2, ... (3 4) is 6. A
// combination is held as the positions of its columns in the pool.
struct combination_numbering {
    std::vector<int> pool;  // descriptor columns, ascending and distinct
    int n = 0;

    // How many there are; 0 when n is outside 1..pool size.
    std::uint64_t count() const;
    // The positions of combination `number` (1..count()).
    std::vector<int> positions_of(std::uint64_t number) const;
    // The number of the combination at these positions (ascending).
    std::uint64_t number_of(const std::vector<int>& positions) const;
    // The next combination in the order; false after the last.
    bool advance(std::vector<int>& positions) const;
    // The descriptor columns at these positions.
    std::vector<int> columns_of(const std::vector<int>& positions) const;
};

// The binomial coefficient; saturates at UINT64_MAX when it would not fit.
std::uint64_t choose(int n, int k);

// Slice i (1..k) of the numbers 1..count in k contiguous, near-equal slices:
// [first, last], the first count % k slices one longer. Empty when count < k
// leaves it nothing (last < first).
struct number_slice {
    std::uint64_t first = 1;
    std::uint64_t last = 0;
    std::uint64_t size() const { return last + 1 - first; }
};
number_slice slice_of(std::uint64_t count, int slice, int slices);
