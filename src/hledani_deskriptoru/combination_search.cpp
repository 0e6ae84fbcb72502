#include "hledani_deskriptoru/combination_search.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/target_pass.h"
#include "scoring/combination_score.h"
#include "scoring/parameter_spread.h"
#include "common/worker_pool.h"

namespace {

// What one worker reuses from combination to combination; a cache line of
// its own, since the threads grow their buffers side by side.
struct alignas(64) worker_space {
    catchment_table combination_table;
    donor_pool pool;
    target_workspace workspace;
    target_result result;
    target_outcomes outcomes;
    std::vector<double> values;
    std::vector<int> order, position, table_row_of_pool;
    std::vector<char> placed;
};

// One target's outcome as add_target_outcome forms it, into its place.
void set_target_outcome(const search_context& context, const target_result& result, char& has_donors,
                        double* deviations);

// Target passes are reported to the progress in batches of this many.
constexpr int passes_per_report = 16;

// The order the scored targets are computed in: the tree's order of their
// pool rows where there is an index, then every other scored target in table
// order. Neighbours in the tree share most of their candidates, so their
// curves are still in the cache when the next target reads them; each
// target's outcome is the same whenever it is computed.
void order_targets(const search_context& context, const run_context& run, const donor_pool& pool,
                   worker_space& space) {
    std::vector<int>& order = space.order;
    order.clear();
    space.table_row_of_pool.assign(static_cast<std::size_t>(pool.rows.rows), -1);
    for (int target = 0; target < context.targets; ++target) {
        const int pool_row = pool.pool_row_of(target);
        if (pool_row >= 0) space.table_row_of_pool[static_cast<std::size_t>(pool_row)] = target;
    }
    space.placed.assign(static_cast<std::size_t>(context.targets), 0);
    for (const int pool_row : pool.index.rows) {
        const int target = space.table_row_of_pool[static_cast<std::size_t>(pool_row)];
        if (target < 0 || !run.rules.is_scored(target)) continue;
        order.push_back(target);
        space.placed[static_cast<std::size_t>(target)] = 1;
    }
    for (int target = 0; target < context.targets; ++target)
        if (run.rules.is_scored(target) && space.placed[static_cast<std::size_t>(target)] == 0) order.push_back(target);
}

// The scored targets' outcomes of one combination, in target order, into the
// worker's outcomes. Targets the donor rules leave out of scores need no pass.
void compute_outcomes(const search_context& context, const run_context& run, const combination& columns,
                      worker_space& space, search_progress* progress) {
    project_combination(*context.normalised_table, columns, space.combination_table, context.locations);
    fill_donor_pool(run, space.combination_table, pool_curves::computed_once, space.pool);
    const donor_pool& pool = space.pool;
    order_targets(context, run, pool, space);
    // Each scored target's place among the scored ones, in table order.
    space.position.assign(static_cast<std::size_t>(context.targets), -1);
    int scored = 0;
    for (int target = 0; target < context.targets; ++target)
        if (run.rules.is_scored(target)) space.position[static_cast<std::size_t>(target)] = scored++;
    const int c = run.parameters.parameter_count();
    space.outcomes.clear(c);
    space.outcomes.has_donors.resize(static_cast<std::size_t>(scored));
    space.outcomes.deviations.resize(static_cast<std::size_t>(scored) * static_cast<std::size_t>(c));
    int passes = 0;
    for (const int target : space.order) {
        target_request request{pool.table_row(target), pool.pool_row_of(target), true, false, false};
        request.scores = false;  // the outcome reads only the donors and the transfer
        compute_target(run, pool, request, space.workspace, space.result);
        const std::size_t at = static_cast<std::size_t>(space.position[static_cast<std::size_t>(target)]);
        set_target_outcome(context, space.result, space.outcomes.has_donors[at],
                           space.outcomes.deviations.data() + at * static_cast<std::size_t>(c));
        if (progress != nullptr && ++passes % passes_per_report == 0) progress->add_passes(passes_per_report);
    }
    if (progress != nullptr)
        progress->add_passes(static_cast<std::uint64_t>(context.targets - passes / passes_per_report * passes_per_report));
}

combination_result evaluate_one(const search_context& context, const run_context& run, std::uint64_t number,
                                const combination& columns, worker_space& space, search_progress& progress) {
    compute_outcomes(context, run, columns, space, &progress);
    combination_summary summary;
    summarise_combination(space.outcomes, space.values, summary);

    combination_result result;
    result.number = static_cast<int>(number);
    result.columns = columns;
    result.targets = summary.targets;
    result.without_donors = summary.without_donors;
    result.share_with_donors = summary.share_with_donors;
    result.score = summary.score;
    result.parameters = std::move(summary.parameters);
    if (context.observe != nullptr) (*context.observe)(result, space.outcomes);
    return result;
}

// The run with the Andrews basis of the combinations' width: `size` columns,
// and with a location member two more (data/location_member.h).
struct sized_runs {
    run_context plain;
    run_context located;

    const run_context& of(const combination& columns) const {
        return has_location_member(columns) ? located : plain;
    }
};

// Runs each(index, runs, space) for every index below count on `workers`
// threads of the pool (common/worker_pool), the combinations all of `size`
// members, each thread with a space of its own; the waiting thread reports
// the progress, where there is one. The first failure stops the others at
// their next index and is thrown here.
using worker_task = std::function<void(std::size_t index, const sized_runs& runs, worker_space& space)>;
void evaluate_on_workers(const search_context& context, int size, std::size_t count, int workers,
                         search_progress* progress, const worker_task& each) {
    sized_runs runs{context.run, {}};
    runs.plain.basis = make_andrews_basis(size);
    if (context.locations != nullptr) {
        runs.located = context.run;
        runs.located.basis = make_andrews_basis(size + 2);
    }
    std::vector<worker_space> spaces(static_cast<std::size_t>(std::max(workers, 1)));
    worker_alongside report_progress;
    if (progress != nullptr)
        report_progress = [progress](worker_pool& pool) {
            while (!workers_done_within(pool, std::chrono::milliseconds(200))) progress->report();
        };
    run_on_workers(
        count, workers,
        [&](std::size_t index, int worker) { each(index, runs, spaces[static_cast<std::size_t>(worker)]); },
        report_progress);
}

}  // namespace

namespace {

void set_target_outcome(const search_context& context, const target_result& result, char& has_donors,
                        double* deviations) {
    has_donors = result.donor_count() > 0 ? 1 : 0;
    if (context.spreads.empty()) {
        for (std::size_t h = 0; h < result.deviations.size(); ++h)
            deviations[h] = deviation_as_written(result.deviations[h]);
        return;
    }
    const const_catchment_row own = context.run.parameters.row(result.id).subspan(1);
    for (std::size_t h = 0; h < result.deviations.size(); ++h)
        deviations[h] = scaled_deviation(deviation_as_written(result.deviations[h]), own[h], context.spreads[h]);
}

}  // namespace

void add_target_outcome(const search_context& context, const target_result& result, target_outcomes& outcomes) {
    outcomes.has_donors.push_back(0);
    outcomes.deviations.resize(outcomes.deviations.size() + result.deviations.size());
    set_target_outcome(context, result, outcomes.has_donors.back(),
                       outcomes.deviations.data() + outcomes.deviations.size() - result.deviations.size());
}

combination_source numbered(const combination_numbering& numbering, number_slice range) {
    combination_source source;
    source.count = static_cast<std::size_t>(range.size());
    source.size = numbering.n;
    source.at = [numbering, first = range.first](std::size_t index, std::uint64_t& number, combination& columns) {
        number = first + index;
        columns = numbering.columns_of(numbering.positions_of(number));
    };
    return source;
}

void evaluate_each(const search_context& context, const combination_source& source, int workers,
                   search_progress& progress, const result_taker& take) {
    evaluate_on_workers(context, source.size, source.count, workers, &progress,
                        [&](std::size_t index, const sized_runs& runs, worker_space& space) {
                            std::uint64_t number = 0;
                            combination columns;
                            source.at(index, number, columns);
                            take(index, evaluate_one(context, runs.of(columns), number, columns, space, progress));
                            progress.add_done(1);
                        });
}

std::vector<combination_result> evaluate_combinations(const search_context& context, const combination_source& source,
                                                      int workers, search_progress& progress) {
    std::vector<combination_result> results(source.count);
    evaluate_each(context, source, workers, progress,
                  [&](std::size_t index, combination_result&& result) { results[index] = std::move(result); });
    return results;
}

std::vector<target_outcomes> combination_outcomes(const search_context& context, const std::vector<combination>& sets,
                                                  int workers) {
    std::vector<target_outcomes> outcomes(sets.size());
    if (sets.empty()) return outcomes;
    const int used = std::min(workers, static_cast<int>(sets.size()));
    evaluate_on_workers(context, static_cast<int>(sets.front().size()), sets.size(), used, nullptr,
                        [&](std::size_t index, const sized_runs& runs, worker_space& space) {
                            compute_outcomes(context, runs.of(sets[index]), sets[index], space, nullptr);
                            outcomes[index] = space.outcomes;
                        });
    return outcomes;
}

std::vector<double> scored_target_ids(const search_context& context) {
    std::vector<double> ids;
    for (int target = 0; target < context.targets; ++target)
        if (context.run.rules.is_scored(target)) ids.push_back(context.normalised_table->id(target));
    return ids;
}
