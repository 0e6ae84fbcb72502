#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "hledani_deskriptoru/combination_search.h"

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
    // With the bootstrap, from the second step on: the share of resamples in
    // which the chosen set scores lower than the set of the step before.
    double share_better = std::numeric_limits<double>::quiet_NaN();
};

// Why the selection ended: the best set of the step that did not lower the
// score (when that is why), or the step whose share_better fell short of the
// certainty asked for.
enum class forward_end { no_improvement, max_size, pool_used_up, not_sure };
struct forward_selection_result {
    std::vector<forward_step> steps;
    forward_end end = forward_end::no_improvement;
    std::vector<combination_result> rejected;  // the last step's sets, best first, when none improved
    forward_step refused;                      // with not_sure: the step not taken
    double certainty = 0.0;                    // the share a step had to reach; 0: no such rule
};

// announce(step) is called as each step is chosen. weigh(step), where given,
// is called before, and sets the step's share_better; with certainty > 0 a
// step from the second on whose share is below it is not taken, and the
// selection ends there: a lower score that most resamples of the targets do
// not confirm is no reason to add a descriptor.
forward_selection_result forward_selection(const search_context& context, const std::vector<int>& pool, int max_size,
                                           int workers, const std::function<void(const forward_step&)>& announce,
                                           const std::function<void(forward_step&)>& weigh = {},
                                           double certainty = 0.0);
