// The numbering of the combinations that a search and its slices share.

#include "hledani_deskriptoru/combination_numbering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The pool has gaps, so positions and column numbers differ and columns_of has to translate
// between them; C(4, 2) = 6 gives the expected count.
TEST(CombinationNumbering, LexicographicFromOneOverThePool) {
    const combination_numbering numbering{{2, 5, 7, 9}, 2};
    ASSERT_EQ(numbering.count(), 6u);
    const std::vector<std::vector<int>> expected = {{2, 5}, {2, 7}, {2, 9}, {5, 7}, {5, 9}, {7, 9}};
    std::vector<int> positions = numbering.positions_of(1);
    for (std::uint64_t number = 1; number <= 6; ++number) {
        EXPECT_EQ(numbering.columns_of(numbering.positions_of(number)), expected[number - 1]) << number;
        EXPECT_EQ(numbering.number_of(numbering.positions_of(number)), number);
        // Here positions comes from repeated stepping, not from the number, so it must be read
        // before advance changes it in place.
        EXPECT_EQ(numbering.columns_of(positions), expected[number - 1]);
        // The step from the last combination, number 6, must return false; the loops that run on
        // advance end on this.
        EXPECT_EQ(numbering.advance(positions), number < 6);
    }
}

// Unranking, ranking and stepping agree over every combination of sizes 1 to 6
// of 16 descriptors (the CANOPEX set): 1,820 of four among them.
TEST(CombinationNumbering, RankUnrankAndStepAgree) {
    std::vector<int> pool;
    for (int column = 1; column <= 16; ++column) pool.push_back(column);
    for (int n = 1; n <= 6; ++n) {
        const combination_numbering numbering{pool, n};
        std::vector<int> positions = numbering.positions_of(1);
        std::uint64_t number = 1;
        // The body runs before the first step, so combination 1 is checked too, and number ends
        // one past the last combination.
        do {
            ASSERT_EQ(numbering.positions_of(number), positions) << n << " " << number;
            ASSERT_EQ(numbering.number_of(positions), number);
            ++number;
        } while (numbering.advance(positions));
        EXPECT_EQ(number - 1, numbering.count()) << n;
    }
    EXPECT_EQ((combination_numbering{pool, 4}.count()), 1820u);
    // A size of 0 or one above the pool's 16 counts no combinations and is not an error.
    EXPECT_EQ((combination_numbering{pool, 0}.count()), 0u);
    EXPECT_EQ((combination_numbering{pool, 17}.count()), 0u);
    EXPECT_EQ(choose(125, 4), 9691375u);
    // The true value, about 9e58, does not fit 64 bits: choose stops at the maximum instead of
    // wrapping round.
    EXPECT_EQ(choose(200, 100), std::numeric_limits<std::uint64_t>::max());
}

// K contiguous slices cover 1..count once, their sizes differ by one at most.
TEST(CombinationNumbering, SlicesAreContiguousAndNearEqual) {
    for (const std::uint64_t count : {1u, 7u, 20u, 1820u}) {
        for (const int slices : {1, 3, 7}) {
            // Slices outnumbering the combinations are left out, as 3 and 7 are for a count of 1.
            if (static_cast<std::uint64_t>(slices) > count) continue;
            std::uint64_t next = 1;
            for (int slice = 1; slice <= slices; ++slice) {
                const number_slice range = slice_of(count, slice, slices);
                EXPECT_EQ(range.first, next) << count << " " << slices << " " << slice;
                EXPECT_TRUE(range.size() == count / slices || range.size() == count / slices + 1);
                // last is inclusive, so a gap or an overlap shows at the next slice's first.
                next = range.last + 1;
            }
            EXPECT_EQ(next, count + 1);
        }
    }
    // Two slices of 3 cover 1 to 6, so the third starts at 7.
    EXPECT_EQ(slice_of(20, 3, 7).first, 7u);  // sizes 3 3 3 3 3 3 2
    EXPECT_EQ(slice_of(20, 7, 7).size(), 2u);
}

}  // namespace
