#include "workers/target_pipeline.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "common/console.h"
#include "common/worker_pool.h"
#include "platform/processors.h"

namespace {

// The targets computed ahead of the commit wait in a ring of slots, so memory
// stays bounded however many targets a combination has.
struct pipeline {
    explicit pipeline(int slot_count) : slots(static_cast<std::size_t>(slot_count)) {}

    struct slot {
        std::optional<target_output> output;
        std::exception_ptr failure;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<slot> slots;
    int committed = 0;      // targets committed so far
    bool stopping = false;  // a commit failed: take no further target
};

// One target of a worker: waits until its slot of the ring is free, computes
// it and leaves its output (or its failure) there. Nothing once the commit has
// failed.
void produce_into_slot(pipeline& shared, const target_producer& produce, int target, target_workspace& workspace) {
    const int slot_count = static_cast<int>(shared.slots.size());
    {
        std::unique_lock lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.stopping || target < shared.committed + slot_count; });
        if (shared.stopping) return;
    }
    pipeline::slot result;
    try {
        result.output = produce(target, workspace);
    } catch (...) {
        result.failure = std::current_exception();
    }
    {
        std::lock_guard lock(shared.mutex);
        shared.slots[static_cast<std::size_t>(target % slot_count)] = std::move(result);
    }
    shared.changed.notify_all();
}

void commit_in_order(pipeline& shared, int targets) {
    const int slot_count = static_cast<int>(shared.slots.size());
    for (int target = 0; target < targets; ++target) {
        pipeline::slot ready;
        {
            std::unique_lock lock(shared.mutex);
            pipeline::slot& slot = shared.slots[static_cast<std::size_t>(target % slot_count)];
            shared.changed.wait(lock, [&] { return slot.output.has_value() || slot.failure; });
            ready = std::move(slot);
            slot = pipeline::slot{};
        }
        if (ready.failure) std::rethrow_exception(ready.failure);
        commit_target_output(*ready.output);
        {
            std::lock_guard lock(shared.mutex);
            shared.committed = target + 1;
        }
        shared.changed.notify_all();
    }
}

// A worker's workspace, on cache lines of its own: the threads resize their
// buffers side by side.
struct alignas(64) worker_workspace {
    target_workspace workspace;
};

}  // namespace

void commit_target_output(const target_output& output) {
    console_write(output.console);
    for (const result_text& file : output.files) write_result_file(file.path, file.bytes, file.mode);
}

void run_targets_in_order(int targets, int workers, const target_producer& produce) {
    if (workers <= 1 || targets <= 1) {
        target_workspace workspace;
        for (int target = 0; target < targets; ++target) commit_target_output(produce(target, workspace));
        return;
    }
    // The pool hands the targets out in order; this thread commits them.
    pipeline shared(4 * workers);
    std::vector<worker_workspace> workspaces(static_cast<std::size_t>(workers));
    run_on_workers(
        static_cast<std::size_t>(targets), workers,
        [&](std::size_t target, int worker) {
            produce_into_slot(shared, produce, static_cast<int>(target), workspaces[static_cast<std::size_t>(worker)].workspace);
        },
        [&](worker_pool&) {
            try {
                commit_in_order(shared, targets);
            } catch (...) {
                {
                    std::lock_guard lock(shared.mutex);
                    shared.stopping = true;
                }
                shared.changed.notify_all();
                throw;
            }
        });
}

int hardware_workers() { return usable_processors(); }
