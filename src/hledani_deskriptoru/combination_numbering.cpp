/*
 * Converts between the number of a combination and its positions by counting, with choose, the
 * combinations passed over on the way. positions_of and number_of undo each other, advance steps
 * to the next combination without needing its number, and slice_of cuts a range of numbers into
 * contiguous parts.
 */
#include "hledani_deskriptoru/combination_numbering.h"

#include <limits>

std::uint64_t choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    // choose(n, k) equals choose(n, n - k), so the smaller of the two shortens the loop.
    if (k > n - k) k = n - k;
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        // result * (n - k + i) / i stays whole at every step.
        const std::uint64_t factor = static_cast<std::uint64_t>(n - k + i);
        // Tested by division before the multiplication, since an unsigned product would wrap
        // unnoticed.
        if (result > std::numeric_limits<std::uint64_t>::max() / factor) return std::numeric_limits<std::uint64_t>::max();
        result = result * factor / static_cast<std::uint64_t>(i);
    }
    return result;
}

std::uint64_t combination_numbering::count() const {
    if (n < 1 || n > static_cast<int>(pool.size())) return 0;
    return choose(static_cast<int>(pool.size()), n);
}

// Position j of a combination takes the smallest p whose following
// combinations (those starting with p at j) reach the number sought.
std::vector<int> combination_numbering::positions_of(std::uint64_t number) const {
    const int m = static_cast<int>(pool.size());
    std::vector<int> positions;
    // With a pool of 4, n = 2 and number 5, rest is 4. Start 0 covers 3 combinations and leaves 1,
    // start 1 covers 2 and is taken; then position 2 covers 1 and leaves 0, so 3 is taken:
    // positions 1 3.
    std::uint64_t rest = number - 1;  // combinations to skip
    int p = 0;
    for (int j = 0; j < n; ++j) {
        for (;; ++p) {
            const std::uint64_t starting_here = choose(m - p - 1, n - j - 1);
            if (rest < starting_here) break;
            rest -= starting_here;
        }
        positions.push_back(p++);
    }
    return positions;
}

std::uint64_t combination_numbering::number_of(const std::vector<int>& positions) const {
    const int m = static_cast<int>(pool.size());
    std::uint64_t number = 1;
    int p = 0;
    for (int j = 0; j < n; ++j) {
        // Adds what positions_of subtracts: for positions 1 3 in a pool of 4 the number goes 1 + 3
        // + 1 = 5.
        for (; p < positions[static_cast<std::size_t>(j)]; ++p) number += choose(m - p - 1, n - j - 1);
        ++p;
    }
    return number;
}

bool combination_numbering::advance(std::vector<int>& positions) const {
    const int m = static_cast<int>(pool.size());
    for (int j = n - 1; j >= 0; --j) {
        // Position j can rise to m - n + j at most, which leaves room for those after it. The
        // rightmost one that can still rise does, and the rest follow directly behind: with m = 5
        // and n = 3, 0 3 4 becomes 1 2 3.
        if (positions[static_cast<std::size_t>(j)] < m - n + j) {
            ++positions[static_cast<std::size_t>(j)];
            for (int k = j + 1; k < n; ++k) positions[static_cast<std::size_t>(k)] = positions[static_cast<std::size_t>(k) - 1] + 1;
            return true;
        }
    }
    return false;
}

std::vector<int> combination_numbering::columns_of(const std::vector<int>& positions) const {
    std::vector<int> columns;
    for (const int p : positions) columns.push_back(pool[static_cast<std::size_t>(p)]);
    return columns;
}

number_slice slice_of(std::uint64_t count, int slice, int slices) {
    const std::uint64_t k = static_cast<std::uint64_t>(slices);
    const std::uint64_t i = static_cast<std::uint64_t>(slice) - 1;
    const std::uint64_t base = count / k;
    const std::uint64_t longer = count % k;
    number_slice range;
    // Each earlier slice that is one longer shifts the start by one. For 10 numbers in 3 slices
    // base is 3 and longer is 1, which gives 1-4, 5-7 and 8-10.
    range.first = 1 + i * base + (i < longer ? i : longer);
    range.last = range.first + base + (i < longer ? 1 : 0) - 1;
    return range;
}
