#include "hledani_deskriptoru/combination_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "engine/target_pass.h"
#include "ranking/ranking.h"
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
    // With --schemata: the target's outcomes under each scheme, and the set's.
    scheme_workspace schemes;
    scheme_outcomes target_schemes;
    std::vector<target_outcomes> grid;
    std::vector<double> values;
    std::vector<int> order, position, table_row_of_pool;
    std::vector<char> placed;
};

// One target's outcome as add_target_outcome forms it, into its place: its
// deviations as the deviation file holds them, in percent of the spread
// where the context asks for it.
void set_target_outcome(const search_context& context, double id, bool donors, const double* transferred,
                        char& has_donors, double* deviations);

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

// The pool of one combination and the order of its scored targets; each
// target's place among the scored ones, in table order. Returns their count.
int prepare_targets(const search_context& context, const run_context& run, const combination& columns,
                    worker_space& space) {
    project_combination(*context.normalised_table, columns, space.combination_table, context.locations);
    fill_donor_pool(run, space.combination_table, pool_curves::computed_once, space.pool);
    order_targets(context, run, space.pool, space);
    space.position.assign(static_cast<std::size_t>(context.targets), -1);
    int scored = 0;
    for (int target = 0; target < context.targets; ++target)
        if (run.rules.is_scored(target)) space.position[static_cast<std::size_t>(target)] = scored++;
    return scored;
}

void size_outcomes(int scored, int c, target_outcomes& outcomes) {
    outcomes.clear(c);
    outcomes.has_donors.resize(static_cast<std::size_t>(scored));
    outcomes.deviations.resize(static_cast<std::size_t>(scored) * static_cast<std::size_t>(c));
}

// Runs pass(target, its place) for each scored target in the order of
// prepare_targets, reporting the passes to the progress in batches.
template <class Pass>
void pass_targets(const search_context& context, worker_space& space, search_progress* progress, Pass pass) {
    int passes = 0;
    for (const int target : space.order) {
        pass(target, static_cast<std::size_t>(space.position[static_cast<std::size_t>(target)]));
        if (progress != nullptr && ++passes % passes_per_report == 0) progress->add_passes(passes_per_report);
    }
    if (progress != nullptr)
        progress->add_passes(static_cast<std::uint64_t>(context.targets - passes / passes_per_report * passes_per_report));
}

// The scored targets' outcomes of one combination under one scheme, in target
// order, into the worker's outcomes. Targets the donor rules leave out of
// scores need no pass.
void compute_outcomes(const search_context& context, const run_context& run, const set_scheme& set,
                      worker_space& space, search_progress* progress) {
    const int scored = prepare_targets(context, run, set.columns, space);
    const int c = run.parameters.parameter_count();
    size_outcomes(scored, c, space.outcomes);
    const donor_pool& pool = space.pool;
    pass_targets(context, space, progress, [&](int target, std::size_t at) {
        target_request request{pool.table_row(target), pool.pool_row_of(target), true, false, false};
        request.scores = false;  // the outcome reads only the donors and the transfer
        compute_target(run, set.scheme, pool, request, space.workspace, space.result);
        set_target_outcome(context, space.result.id, space.result.donor_count() > 0, space.result.deviations.data(),
                           space.outcomes.has_donors[at], space.outcomes.deviations.data() + at * static_cast<std::size_t>(c));
    });
}

// The same under every scheme of the context's grid at once, into the
// worker's grid outcomes, one per scheme.
void compute_grid_outcomes(const search_context& context, const run_context& run, const combination& columns,
                           worker_space& space, search_progress* progress) {
    const int scored = prepare_targets(context, run, columns, space);
    const int c = run.parameters.parameter_count();
    const std::size_t width = static_cast<std::size_t>(c);
    space.grid.resize(context.schemes.size());
    for (target_outcomes& outcomes : space.grid) size_outcomes(scored, c, outcomes);
    const donor_pool& pool = space.pool;
    pass_targets(context, space, progress, [&](int target, std::size_t at) {
        target_request request{pool.table_row(target), pool.pool_row_of(target), true, false, false};
        request.scores = false;
        compute_target_schemes(run, pool, request, context.schemes, space.schemes, space.target_schemes);
        for (std::size_t s = 0; s < context.schemes.size(); ++s)
            set_target_outcome(context, request.row[0], space.target_schemes.has_donors[s] != 0,
                               space.target_schemes.deviations.data() + s * width, space.grid[s].has_donors[at],
                               space.grid[s].deviations.data() + at * width);
    });
}

combination_result result_of(const search_context& context, std::uint64_t number, const set_scheme& set,
                             int scheme_index) {
    combination_result result;
    result.number = static_cast<int>(number);
    result.columns = set.columns;
    if (context.names_schemes) result.scheme = set.scheme;
    result.scheme_index = scheme_index;
    return result;
}

void take_summary(combination_summary&& summary, combination_result& result) {
    result.targets = summary.targets;
    result.without_donors = summary.without_donors;
    result.share_with_donors = summary.share_with_donors;
    result.score = summary.score;
    result.parameters = std::move(summary.parameters);
}

combination_result evaluate_one(const search_context& context, const run_context& run, std::uint64_t number,
                                const combination& columns, worker_space& space, search_progress& progress) {
    const set_scheme set{columns, run.scheme};
    compute_outcomes(context, run, set, space, &progress);
    combination_summary summary;
    summarise_combination(space.outcomes, space.values, summary);
    combination_result result = result_of(context, number, set, 0);
    take_summary(std::move(summary), result);
    if (context.observe != nullptr) (*context.observe)(result, space.outcomes);
    return result;
}

// Under every scheme of the grid: each scheme's score (and the observer's
// look at it), then the whole summary of the best.
combination_result evaluate_grid(const search_context& context, const run_context& run, std::uint64_t number,
                                 const combination& columns, worker_space& space, search_progress& progress) {
    compute_grid_outcomes(context, run, columns, space, &progress);
    combination_result best;
    for (std::size_t s = 0; s < context.schemes.size(); ++s) {
        combination_result scored = result_of(context, number, {columns, context.schemes[s]}, static_cast<int>(s));
        const subset_score figures = score_only(space.grid[s], space.values);
        scored.targets = figures.targets;
        scored.without_donors = figures.without_donors;
        scored.score = figures.score;
        scored.share_with_donors = figures.targets == 0 ? std::nan("")
                                                        : static_cast<double>(figures.targets - figures.without_donors) /
                                                              static_cast<double>(figures.targets);
        if (context.observe != nullptr) (*context.observe)(scored, space.grid[s]);
        if (s == 0 || ranks_before(scored, best)) best = std::move(scored);
    }
    combination_summary summary;
    summarise_combination(space.grid[static_cast<std::size_t>(best.scheme_index)], space.values, summary);
    take_summary(std::move(summary), best);
    return best;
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

void set_target_outcome(const search_context& context, double id, bool donors, const double* transferred,
                        char& has_donors, double* deviations) {
    has_donors = donors ? 1 : 0;
    const std::size_t c = static_cast<std::size_t>(context.run.parameters.parameter_count());
    if (context.spreads.empty()) {
        for (std::size_t h = 0; h < c; ++h) deviations[h] = deviation_as_written(transferred[h]);
        return;
    }
    const const_catchment_row own = context.run.parameters.row(id).subspan(1);
    for (std::size_t h = 0; h < c; ++h)
        deviations[h] = scaled_deviation(deviation_as_written(transferred[h]), own[h], context.spreads[h]);
}

}  // namespace

void add_target_outcome(const search_context& context, const target_result& result, target_outcomes& outcomes) {
    outcomes.has_donors.push_back(0);
    outcomes.deviations.resize(outcomes.deviations.size() + result.deviations.size());
    set_target_outcome(context, result.id, result.donor_count() > 0, result.deviations.data(),
                       outcomes.has_donors.back(),
                       outcomes.deviations.data() + outcomes.deviations.size() - result.deviations.size());
}

set_scheme set_scheme_of(const search_context& context, const combination_result& result) {
    return {result.columns, result.scheme ? *result.scheme : context.run.scheme};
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
                            const run_context& run = runs.of(columns);
                            take(index, context.schemes.empty()
                                            ? evaluate_one(context, run, number, columns, space, progress)
                                            : evaluate_grid(context, run, number, columns, space, progress));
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

std::vector<target_outcomes> combination_outcomes(const search_context& context, const std::vector<set_scheme>& sets,
                                                  int workers) {
    std::vector<target_outcomes> outcomes(sets.size());
    if (sets.empty()) return outcomes;
    const int used = std::min(workers, static_cast<int>(sets.size()));
    evaluate_on_workers(context, static_cast<int>(sets.front().columns.size()), sets.size(), used, nullptr,
                        [&](std::size_t index, const sized_runs& runs, worker_space& space) {
                            compute_outcomes(context, runs.of(sets[index].columns), sets[index], space, nullptr);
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
