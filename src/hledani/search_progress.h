#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// The progress of a search on the error stream, which keeps standard output
// for the results: combinations done of all, the rate and the time left. On a
// terminal one line rewritten in place several times a second; otherwise (a
// log file, a batch job) a plain line every few seconds.
class search_progress {
public:
    explicit search_progress(std::uint64_t total);
    // Called by the workers as combinations finish.
    void add_done(std::uint64_t count) { done_.fetch_add(count, std::memory_order_relaxed); }
    std::uint64_t done() const { return done_.load(std::memory_order_relaxed); }
    // Called by the waiting thread; prints when a line is due.
    void report();
    // The last line (on a terminal, ends the line in place).
    void finish();

private:
    void print(bool final);

    std::uint64_t total_;
    std::atomic<std::uint64_t> done_{0};
    bool terminal_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_print_;
    bool printed_ = false;
};
