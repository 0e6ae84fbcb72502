#pragma once

#include <cstdint>
#include <vector>

// Finds the row of a catchment ID among the rows kept so far: an open-address
// hash table over the IDs' bit patterns, reused from file to file. IDs match
// by exact equality of the reals, so 0 and -0 are the same ID.
struct id_index {
    std::vector<std::uint64_t> keys;
    std::vector<int> rows;  // -1 marks a free slot
    int size = 0;

    // Empties the index; keeps its memory.
    void clear();
    // The row already kept for the ID, or -1 after recording new_row for it.
    int find_or_add(double id, int new_row);
    // The row kept for the ID, or -1.
    int find(double id) const;
};
