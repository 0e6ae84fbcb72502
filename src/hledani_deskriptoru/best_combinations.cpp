/*
 * Keeps the best results in a bounded heap ordered by ranks_before: offer fills it to capacity and
 * then replaces the worst, and take_in_rank_order sorts and empties it.
 */
#include "hledani_deskriptoru/best_combinations.h"

#include <algorithm>

#include "ranking/ranking.h"

void offer(best_combinations& best, combination_result&& result) {
    if (best.heap.size() < best.capacity) {
        best.heap.push_back(std::move(result));
        std::push_heap(best.heap.begin(), best.heap.end(), ranks_before);
    } else if (best.capacity > 0 && ranks_before(result, best.heap.front())) {
        // pop_heap moves the worst result to the back, where the new one overwrites it. The
        // capacity test before it keeps front() from being read on an empty heap.
        std::pop_heap(best.heap.begin(), best.heap.end(), ranks_before);
        best.heap.back() = std::move(result);
        std::push_heap(best.heap.begin(), best.heap.end(), ranks_before);
    }
}

std::vector<combination_result> take_in_rank_order(best_combinations& best) {
    std::sort_heap(best.heap.begin(), best.heap.end(), ranks_before);
    std::vector<combination_result> kept;
    kept.swap(best.heap);
    return kept;
}
