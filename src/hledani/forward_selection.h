#pragma once

#include <functional>
#include <vector>

#include "hledani/combination_search.h"

// Forward selection: the best single descriptor of the pool first, then at
// each step the descriptor whose addition lowers the score most, until no
// addition lowers it, the size reaches max_size (0: no limit) or the pool is
// used up. When no single descriptor has a finite score (always so under CE,
// where the curve of one descriptor is a constant and CE needs a varying
// target curve), it starts from the best pair of the whole pool instead. A
// set's columns are ascending and its number is the one it has among the
// combinations of its size, as --vsechny numbers them.
struct forward_step {
    combination_result chosen;
    std::vector<combination_result> ranked;  // every set of the step, best first
    bool pair_start = false;
};

// Why the selection ended, and the best set of the step that did not lower
// the score (when that is why).
enum class forward_end { no_improvement, max_size, pool_used_up };
struct forward_selection_result {
    std::vector<forward_step> steps;
    forward_end end = forward_end::no_improvement;
    std::vector<combination_result> rejected;  // the last step's sets, best first, when none improved
};

// announce(step) is called as each step is chosen.
forward_selection_result forward_selection(const search_context& context, const std::vector<int>& pool, int max_size,
                                           int workers, const std::function<void(const forward_step&)>& announce);
