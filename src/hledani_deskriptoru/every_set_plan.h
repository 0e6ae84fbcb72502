#pragma once

#include <cstdint>

#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/search_parts.h"
#include "hledani_deskriptoru/search_settings.h"

// --vsechny N, whole, one slice (--cast I/K) or the merge (--sloucit K):
// what each settles before it evaluates or merges.
struct every_set_plan {
    combination_numbering numbering;  // of N descriptors of the pool
    std::uint64_t count = 0;          // the combinations, with --poloha those with location too
    int keep_best = 0;                // the best M kept; 0: every combination
};

// Checks the size, the count and the slices against the pool (and the folds
// of --krizove against the scored targets), then says on the console what the
// search is and what it keeps.
every_set_plan plan_every_set(const search_settings& settings);

// The part of slice I of K: its identity, its range and its form.
part_format part_format_of(const search_settings& settings, const every_set_plan& plan, int slice, int slices);

// A keeper of the plan's form for the combinations of range.
result_keeper keeper_of(const search_settings& settings, const every_set_plan& plan, number_slice range);
