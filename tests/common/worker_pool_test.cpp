/*
 * Hands 0, 1, 3, 4 or 8 workers a range of indexes and checks what comes back once run_on_workers
 * has returned or thrown. Results shared by several workers go into atomics; a plain int is enough
 * where a single worker counts. A failure may come from a worker or from the optional work of the
 * caller, and either way it must surface as one exception.
 */
#include "common/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(WorkerPool, RunsEveryIndexOnceOnAnyNumberOfWorkers) {
    for (const int workers : {0, 1, 3, 8}) {
        std::vector<std::atomic<int>> runs(1000);
        std::atomic<int> highest_worker{0};
        run_on_workers(runs.size(), workers, [&](std::size_t index, int worker) {
            ++runs[index];
            // Keeps a running maximum without a lock: a failed exchange reloads seen, so the loop
            // ends once the stored value is at least worker.
            for (int seen = highest_worker; worker > seen && !highest_worker.compare_exchange_weak(seen, worker);) {
            }
        });
        for (std::size_t index = 0; index < runs.size(); ++index)
            EXPECT_EQ(runs[index], 1) << "index " << index << " with " << workers << " workers";
        EXPECT_LT(highest_worker, std::max(workers, 1));
    }
}

TEST(WorkerPool, FirstFailureStopsTheOthersAndIsThrownOnce) {
    // One worker: nothing after the failing index is taken.
    int done = 0;
    try {
        run_on_workers(1000, 1, [&](std::size_t index, int) {
            if (index == 10) throw std::runtime_error("index 10");
            ++done;
        });
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "index 10");
    }
    EXPECT_EQ(done, 10);

    // Several workers failing: one failure comes out, whichever was first.
    for (int attempt = 0; attempt < 20; ++attempt) {
        try {
            run_on_workers(1000, 4, [&](std::size_t index, int) {
                // Ten indexes throw (7, 107, up to 907), so the four workers can fail at about the
                // same time.
                if (index % 100 == 7) throw std::runtime_error("index " + std::to_string(index));
            });
            FAIL() << "no failure thrown";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()).rfind("index ", 0), 0u);
        }
    }
}

TEST(WorkerPool, TheCallersWorkRunsAlongsideAndItsFailureStopsTheWorkers) {
    std::atomic<int> done{0};
    bool saw_the_end = false;
    run_on_workers(
        50, 2, [&](std::size_t, int) { ++done; },
        [&](worker_pool& pool) {
            while (!workers_done_within(pool, std::chrono::milliseconds(5))) {
            }
            saw_the_end = true;
        });
    EXPECT_TRUE(saw_the_end);
    EXPECT_EQ(done, 50);

    std::atomic<bool> released{false};
    EXPECT_THROW(run_on_workers(
                     1000000, 2,
                     [&](std::size_t, int) {
                         // Holds the workers inside their first indexes until the caller's work
                         // acts. Setting released must come before the throw, or these loops would
                         // never end.
                         while (!released) {
                         }
                     },
                     [&](worker_pool&) {
                         released = true;
                         throw std::runtime_error("commit failed");
                     }),
                 std::runtime_error);
}

}  // namespace
