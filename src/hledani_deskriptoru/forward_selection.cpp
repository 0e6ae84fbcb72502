/*
 * Grows a descriptor set one member at a time: every round builds the candidate sets, has them
 * evaluated and ranked, and takes the front one as the seed of the next round if its score is
 * lower. The candidates reach the evaluation as a combination_source, which makes a set and its
 * number from an index on demand. The last entry of the steps is the current state of the search,
 * so a step is appended when it is taken and not before. Within a round the order is rank,
 * compare, weigh, test the certainty, announce.
 */
#include "hledani_deskriptoru/forward_selection.h"

#include <algorithm>
#include <cmath>

#include "data/location_member.h"
#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/location_numbering.h"
#include "ranking/ranking.h"

namespace {

// Every set of the source, best first.
std::vector<combination_result> ranked(const search_context& context, const combination_source& source, int workers) {
    search_progress progress(source.count, context.targets);
    std::vector<combination_result> results = evaluate_combinations(context, source, workers, progress);
    progress.finish();
    std::vector<combination_result> in_order;
    // Results are moved out by index, so rank_order has to name each index once; afterwards
    // results holds moved-from entries.
    for (const std::size_t index : rank_order(results)) in_order.push_back(std::move(results[index]));
    return in_order;
}

// Every combination of a size from the pool.
combination_source all_of_size(const std::vector<int>& pool, int size) {
    const combination_numbering numbering{pool, size};
    return numbered(numbering, {1, numbering.count()});
}

// The set with each descriptor of the pool it lacks added in turn, and with
// location as a candidate (context.locations) location at each weight while
// the set has none. Numbered as --vsechny numbers the sets of their size.
combination_source extensions_of(const std::vector<int>& pool, const combination& set, bool location,
                                  int location_weights) {
    combination descriptors;
    for (const int column : set)
        if (!is_location_member(column)) descriptors.push_back(column);
    // A location member in the set shows as a shortfall of descriptors. Its weight then stays as
    // chosen, and later steps add descriptors alone.
    const bool located = descriptors.size() < set.size();
    std::vector<int> missing;
    for (const int column : pool)
        if (std::find(descriptors.begin(), descriptors.end(), column) == descriptors.end()) missing.push_back(column);
    const int size = static_cast<int>(set.size()) + 1;
    const bool weights = location && !located;
    combination_source source;
    // With pool {2, 5, 7, 9}, set {5} and 6 weights, missing is {2, 7, 9} and the count is 9:
    // indices 0 to 2 add a descriptor, 3 to 8 add location at weight index 0 to 5.
    source.count = missing.size() + (weights ? static_cast<std::size_t>(location_weights) : 0);
    source.size = size;
    // Captured by value because the source is used after this function's locals are gone.
    source.at = [pool, set, descriptors, missing, size, located, location_weights](
                    std::size_t index, std::uint64_t& number, combination& columns) {
        columns = descriptors;
        if (index < missing.size()) {
            // Inserting in order keeps the descriptors ascending, and the location member goes
            // back on the end, as number_of expects.
            columns.insert(std::upper_bound(columns.begin(), columns.end(), missing[index]), missing[index]);
            if (located) columns.push_back(set.back());
        } else {
            columns.push_back(location_member(static_cast<int>(index - missing.size())));
        }
        // A set without location has the number combination_numbering gives it.
        number = location_numbering{pool, size, location_weights}.number_of(columns);
    };
    return source;
}

}  // namespace

forward_selection_result forward_selection(const search_context& context, const std::vector<int>& pool, int max_size,
                                           int workers, const std::function<void(const forward_step&)>& announce,
                                           const std::function<void(forward_step&)>& weigh, double certainty) {
    const bool location = context.locations != nullptr;
    const int pool_size = static_cast<int>(pool.size()) + (location ? 1 : 0);
    // Location counts as one more member of the pool, whatever its number of weights.
    const int largest = max_size > 0 ? std::min(max_size, pool_size) : pool_size;
    forward_selection_result selection;
    selection.certainty = certainty;
    std::vector<forward_step>& steps = selection.steps;
    forward_step first;
    first.ranked = ranked(context, all_of_size(pool, 1), workers);
    // The front of the ranking stands for all single descriptors here, so the pool must not be
    // empty.
    if (!std::isfinite(first.ranked.front().score) && largest >= 2) {
        first.ranked = ranked(context, all_of_size(pool, 2), workers);
        first.pair_start = true;
    }
    first.chosen = first.ranked.front();
    if (weigh) weigh(first);
    announce(first);
    steps.push_back(std::move(first));

    // The size is read from the chosen set and not from the number of steps, which is one behind
    // it after a pair start.
    while (static_cast<int>(steps.back().chosen.columns.size()) < largest) {
        forward_step step;
        step.ranked = ranked(context, extensions_of(pool, steps.back().chosen.columns, location, context.location_weights), workers);
        // Written as a negated "lower", so that a tie or a NaN score also ends the selection. The
        // end reason is already no_improvement by default.
        if (!(step.ranked.front().score < steps.back().chosen.score)) {
            selection.rejected = std::move(step.ranked);
            return selection;
        }
        step.chosen = step.ranked.front();
        if (weigh) weigh(step);
        // A share left at NaN, as when weigh is not given, fails this test too. The refused step
        // has been weighed but is neither announced nor added to the steps.
        if (certainty > 0.0 && !(step.share_better >= certainty)) {
            selection.end = forward_end::not_sure;
            selection.refused = std::move(step);
            return selection;
        }
        announce(step);
        steps.push_back(std::move(step));
    }
    // With 10 descriptors and location pool_size is 11: max_size 4 ends as max_size, while 20 is
    // cut to 11 and ends as pool_used_up.
    selection.end = largest < pool_size ? forward_end::max_size : forward_end::pool_used_up;
    return selection;
}
