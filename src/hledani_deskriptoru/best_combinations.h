#pragma once

#include <cstddef>
#include <vector>

#include "ranking/combination_results.h"

// The best combinations of a search, at most `capacity` of them, in the rank
// order of the evaluation (ranking/ranking.h). That order is total (the
// combination number breaks every tie), so the combinations kept are exactly
// the first `capacity` of the full ranking whatever order they are offered
// in: by several workers, or part after part of a sliced search.
struct best_combinations {
    std::size_t capacity = 0;
    // A heap whose front is the worst combination kept, the one the next
    // better combination replaces.
    std::vector<combination_result> heap;
};

// Keeps the combination when it is among the best so far.
void offer(best_combinations& best, combination_result&& result);

// The combinations kept, best first; the keeper is left empty.
std::vector<combination_result> take_in_rank_order(best_combinations& best);
