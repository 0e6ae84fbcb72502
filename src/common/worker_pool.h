#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

// The one pool of worker threads of every tool, with its first-failure
// capture.
//
// run_on_workers runs work(index, worker) for every index below count on
// `workers` threads (at least one), handing the indices out one at a time in
// increasing order; `worker`, from 0 to workers - 1, names the thread, for
// the state it keeps from one index to the next. Which thread takes which
// index is left to chance, so a result must depend on the index alone. The
// calling thread meanwhile runs alongside(pool), where given, then waits for
// the threads. The first failure, of an index or of `alongside`, makes the
// threads take no further index and is thrown from run_on_workers once every
// thread has stopped; later failures are dropped.
struct worker_pool;

// For `alongside`: waits until every thread has stopped or the time has
// passed; whether they have stopped.
bool workers_done_within(worker_pool& pool, std::chrono::milliseconds time);

using worker_work = std::function<void(std::size_t index, int worker)>;
using worker_alongside = std::function<void(worker_pool& pool)>;
void run_on_workers(std::size_t count, int workers, const worker_work& work, const worker_alongside& alongside = {});
