/*
 * Scores many combinations of descriptor columns on several threads. A combination_source yields a
 * number and columns for an index; workers draw indices from a shared counter, run all targets of
 * a combination and hand the result to a taker. Buffers belong to one worker, while the counter,
 * the first failure and the number of running workers are shared. The calling thread reports
 * progress until the workers are done, then throws a stored failure again.
 */
#include "hledani/combination_search.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/target_pass.h"
#include "scoring/combination_score.h"

namespace {

// What one worker reuses from combination to combination.
struct worker_space {
    catchment_table combination_table;
    target_workspace workspace;
    target_result result;
    target_outcomes outcomes;
    std::vector<double> values;
};

// Target passes are reported to the progress in batches of this many.
constexpr int passes_per_report = 16;

combination_result evaluate_one(const search_context& context, const run_context& run, std::uint64_t number,
                                const combination& columns, worker_space& space, search_progress& progress) {
    project_combination(*context.normalised_table, columns, space.combination_table);
    const donor_pool pool = make_donor_pool(run, space.combination_table, pool_curves::computed_once);
    // The outcomes are reused between combinations; without the clear, targets of the previous one
    // would count in this score.
    space.outcomes.clear(run.parameters.parameter_count());
    for (int target = 0; target < context.targets; ++target) {
        const target_request request{pool.rows.row(target).data(), target, true, false, false};
        compute_target(run, pool, request, space.workspace, space.result);
        space.outcomes.has_donors.push_back(space.result.donor_count() > 0 ? 1 : 0);
        // The summary works on the converted deviations, not on the raw ones from the target pass.
        for (const double deviation : space.result.deviations)
            space.outcomes.deviations.push_back(deviation_as_written(deviation));
        if ((target + 1) % passes_per_report == 0) progress.add_passes(passes_per_report);
    }
    // Reports the rest of the last batch: 40 targets give 16, 16 and then 8 here, and a multiple
    // of 16 adds 0.
    progress.add_passes(static_cast<std::uint64_t>(context.targets % passes_per_report));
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
    return result;
}

}  // namespace

combination_source numbered(const combination_numbering& numbering, number_slice range) {
    combination_source source;
    source.count = static_cast<std::size_t>(range.size());
    source.size = numbering.n;
    // Captures copies, so the source may outlive the arguments. Index 0 is the first number of the
    // range: with first = 101, index 4 gives 105.
    source.at = [numbering, first = range.first](std::size_t index, std::uint64_t& number, combination& columns) {
        number = first + index;
        columns = numbering.columns_of(numbering.positions_of(number));
    };
    return source;
}

void evaluate_each(const search_context& context, const combination_source& source, int workers,
                   search_progress& progress, const result_taker& take) {
    // A copy, so that the basis can be set without changing the caller's context. One basis, made
    // for source.size, serves all combinations, so a source must hold sets of a single size.
    run_context run = context.run;
    run.basis = make_andrews_basis(source.size);
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    std::exception_ptr failure;

    const auto work = [&] {
        worker_space space;
        try {
            // The atomic increment gives an index to one worker alone; a quick worker simply draws
            // more of them.
            for (std::size_t index = next++; index < source.count; index = next++) {
                std::uint64_t number = 0;
                combination columns;
                source.at(index, number, columns);
                // Called on the worker's thread and without the mutex, so takers may run at the
                // same time and in any order of index.
                take(index, evaluate_one(context, run, number, columns, space, progress));
                progress.add_done(1);
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            // Later failures are dropped. The exception is kept because one leaving a thread's
            // function would end the program.
            if (!failure) failure = std::current_exception();
            next = source.count;  // the others stop at their next combination
        }
        // The lock in the handler ended with its block, so taking the mutex again here cannot
        // deadlock.
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_all();
    };
    {
        std::vector<std::jthread> threads;
        // Set before the first thread starts, since a worker that finishes early already counts it
        // down.
        running = workers;
        for (int w = 0; w < workers; ++w) threads.emplace_back(work);
        std::unique_lock lock(mutex);
        // Wakes every 200 ms to report, or at once when the last worker is done. The mutex is
        // released during the report so that finishing workers need not wait for it.
        while (!finished.wait_for(lock, std::chrono::milliseconds(200), [&] { return running == 0; })) {
            lock.unlock();
            progress.report();
            lock.lock();
        }
    }
    // The threads were joined at the end of the block above, so the failure can be read without
    // the mutex.
    if (failure) std::rethrow_exception(failure);
}

std::vector<combination_result> evaluate_combinations(const search_context& context, const combination_source& source,
                                                      int workers, search_progress& progress) {
    // Sized in advance so that workers write to separate elements without a lock, and the results
    // come out in the source's order.
    std::vector<combination_result> results(source.count);
    evaluate_each(context, source, workers, progress,
                  [&](std::size_t index, combination_result&& result) { results[index] = std::move(result); });
    return results;
}
