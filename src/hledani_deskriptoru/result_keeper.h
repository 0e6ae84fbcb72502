#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "hledani_deskriptoru/best_combinations.h"
#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/descriptor_summary.h"
#include "ranking/combination_results.h"

// What a run of --vsechny N keeps of the combinations it evaluates or
// merges, in one of two forms:
//   every (best 0): every combination's result, each in its place by number
//                over `range`;
//   best (best M):  the best M in rank order (best_combinations.h), and the
//                summary of every combination, kept or not
//                (descriptor_summary.h), which the descriptors' weight takes: a
//                ranking of millions of combinations is read no further than
//                its first pages.
// keep may be called from the worker threads: the every form writes each
// result in a place of its own, the best form takes the guard.
struct result_keeper {
    std::size_t best = 0;
    number_slice range;
    std::vector<combination_result> every;
    best_combinations kept;
    search_summary summary;
    std::unique_ptr<std::mutex> guard = std::make_unique<std::mutex>();
};

// A keeper of every result numbered within range (best 0), or of the best
// `best` with the summary over the members (the pool, with --poloha the
// location members too).
result_keeper make_result_keeper(std::size_t best, number_slice range, const std::vector<int>& members);

// One combination as it is evaluated: kept in its place, or offered among
// the best and counted in the summary.
void keep(result_keeper& keeper, combination_result&& result);

// What a part file holds of its slice (search_parts.h): its results placed or
// offered as keep does them, but not counted again; in the best form the
// part's summary, which counts every combination of its slice, is added to the
// keeper's instead.
void keep_part(result_keeper& keeper, std::vector<combination_result>&& results, const search_summary& summary);

// The results kept: every form in number order, best form best first. The
// keeper is left empty.
std::vector<combination_result> take_results(result_keeper& keeper);
