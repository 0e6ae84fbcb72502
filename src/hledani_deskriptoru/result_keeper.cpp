/*
 * Collects results either into slots fixed by their number or into a bounded best list with a
 * summary, the choice being made once by best when the keeper is set up. Results then come in
 * through keep or keep_part, and take_results empties the keeper at the end.
 */
#include "hledani_deskriptoru/result_keeper.h"

#include <utility>

result_keeper make_result_keeper(std::size_t best, number_slice range, const std::vector<int>& members) {
    result_keeper keeper;
    keeper.best = best;
    keeper.range = range;
    if (best == 0) {
        keeper.every.resize(static_cast<std::size_t>(range.size()));
    } else {
        keeper.kept.capacity = best;
        keeper.summary = empty_summary(members);
    }
    return keeper;
}

void keep(result_keeper& keeper, combination_result&& result) {
    if (keeper.best == 0) {
        // The slots were sized beforehand, so nothing is reallocated here: with range.first 101,
        // number 105 goes to slot 4. The number must lie within the range.
        keeper.every[static_cast<std::uint64_t>(result.number) - keeper.range.first] = std::move(result);
        return;
    }
    const std::lock_guard lock(*keeper.guard);
    // The summary reads the result before offer takes it over by move.
    add_to_summary(keeper.summary, result);
    offer(keeper.kept, std::move(result));
}

void keep_part(result_keeper& keeper, std::vector<combination_result>&& results, const search_summary& summary) {
    if (keeper.best == 0) {
        for (combination_result& result : results) keep(keeper, std::move(result));
        return;
    }
    // The guard is not taken in this form, so this must not overlap with keep calls from workers.
    for (combination_result& result : results) offer(keeper.kept, std::move(result));
    merge_summary(keeper.summary, summary);
}

std::vector<combination_result> take_results(result_keeper& keeper) {
    if (keeper.best > 0) return take_in_rank_order(keeper.kept);
    std::vector<combination_result> results;
    results.swap(keeper.every);
    return results;
}
