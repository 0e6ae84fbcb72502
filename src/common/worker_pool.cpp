/*
 * Runs one function over a range of indices on several threads that draw their next index from a
 * shared atomic counter. The mutex guards the running count and the first stored exception. Each
 * thread lowers that count as its last step and signals the condition variable, which a waiting
 * `alongside` uses to learn that all work has ended.
 */
#include "common/worker_pool.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

struct worker_pool {
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable stopped;
    int running = 0;
    std::exception_ptr failure;

    void fail() {
        const std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        next = count;  // the others stop at their next index
    }
};

bool workers_done_within(worker_pool& pool, std::chrono::milliseconds time) {
    std::unique_lock lock(pool.mutex);
    return pool.stopped.wait_for(lock, time, [&] { return pool.running == 0; });
}

void run_on_workers(std::size_t count, int workers, const worker_work& work, const worker_alongside& alongside) {
    worker_pool pool;
    pool.count = count;
    const int threads_used = workers < 1 ? 1 : workers;
    const auto thread_work = [&](int worker) {
        try {
            for (std::size_t index = pool.next++; index < count; index = pool.next++) work(index, worker);
        } catch (...) {
            pool.fail();
        }
        const std::lock_guard lock(pool.mutex);
        --pool.running;
        pool.stopped.notify_all();
    };
    {
        std::vector<std::jthread> threads;
        // Set before the first thread starts, since a thread that finds no index left lowers it at
        // once.
        pool.running = threads_used;
        for (int w = 0; w < threads_used; ++w) threads.emplace_back(thread_work, w);
        if (alongside) {
            try {
                alongside(pool);
            } catch (...) {
                pool.fail();
            }
        }
    }  // the threads are joined here
    // Read without the lock, as no thread is left to write it.
    if (pool.failure) std::rethrow_exception(pool.failure);
}
