/*
 * Maps an ID's bit pattern to a row by linear probing: a key takes its hashed slot or the next
 * free one, and a lookup walks the same way until it meets the key or a free slot. find_or_add
 * alone grows the table, and find relies on the free slots this leaves to end its loop.
 */
#include "vyhodnoceni_kombinaci/id_index.h"

#include <algorithm>
#include <bit>

namespace {

// Adding 0.0 turns -0 into +0, whose bits differ, so both give one key.
std::uint64_t key_of(double id) { return std::bit_cast<std::uint64_t>(id + 0.0); }

// The bits of whole-number IDs sit at the top of the pattern; the mixing
// steps of splitmix64 spread them over the slot bits.
std::size_t slot_of(std::uint64_t key, std::size_t mask) {
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ULL;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(key ^ (key >> 31)) & mask;
}

}  // namespace

void id_index::clear() {
    std::fill(rows.begin(), rows.end(), -1);
    size = 0;
}

int id_index::find(double id) const {
    if (rows.empty()) return -1;
    const std::uint64_t key = key_of(id);
    const std::size_t mask = rows.size() - 1;
    for (std::size_t slot = slot_of(key, mask);; slot = (slot + 1) & mask) {
        if (rows[slot] < 0) return -1;
        if (keys[slot] == key) return rows[slot];
    }
}

int id_index::find_or_add(double id, int new_row) {
    // Kept at most half full, so that probes stay short.
    if (2 * static_cast<std::size_t>(size + 1) > rows.size()) {
        const std::vector<std::uint64_t> old_keys = std::move(keys);
        const std::vector<int> old_rows = std::move(rows);
        // Starting at 1024 and doubling keeps the capacity a power of two, which the masks need to
        // stand in for a remainder.
        const std::size_t capacity = std::max<std::size_t>(1024, 2 * old_rows.size());
        keys.assign(capacity, 0);
        rows.assign(capacity, -1);
        for (std::size_t i = 0; i < old_rows.size(); ++i) {
            if (old_rows[i] < 0) continue;
            std::size_t slot = slot_of(old_keys[i], capacity - 1);
            while (rows[slot] >= 0) slot = (slot + 1) & (capacity - 1);
            keys[slot] = old_keys[i];
            rows[slot] = old_rows[i];
        }
    }
    const std::uint64_t key = key_of(id);
    const std::size_t mask = rows.size() - 1;
    std::size_t slot = slot_of(key, mask);
    for (; rows[slot] >= 0; slot = (slot + 1) & mask)
        if (keys[slot] == key) return rows[slot];
    keys[slot] = key;
    rows[slot] = new_row;
    ++size;
    return -1;
}
