#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

// The progress of a search on the error stream, which keeps standard output
// for the results: combinations done of all, the rate and the time left. On a
// terminal one line rewritten in place several times a second; otherwise (a
// log file, a batch job) a plain line every few seconds.
class search_progress {
public:
    // total combinations, each of `targets` target passes.
    search_progress(std::uint64_t total, int targets);
    // Called by the workers as target passes and combinations finish.
    void add_passes(std::uint64_t count) { passes_.fetch_add(count, std::memory_order_relaxed); }
    void add_done(std::uint64_t count) { done_.fetch_add(count, std::memory_order_relaxed); }
    std::uint64_t done() const { return done_.load(std::memory_order_relaxed); }
    // Called by the waiting thread; prints when a line is due.
    void report();
    // The last line (on a terminal, ends the line in place).
    void finish();

private:
    void print(bool final);

    std::uint64_t total_;
    std::uint64_t total_passes_;
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> passes_{0};
    bool terminal_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_print_;
    bool printed_ = false;
};

// What a progress line says, without its line control.
struct progress_figures {
    std::uint64_t done = 0;  // combinations
    std::uint64_t total = 0;
    std::uint64_t passes_done = 0;  // target passes
    std::uint64_t passes_total = 0;
    double elapsed = 0.0;  // seconds
};

// "hotovo 5 z 16 kombinaci, 2.5 kombinaci/s, zbyva 4 s". The time left is
// estimated from the target passes, which also advance within the last, slow
// combinations (counting whole combinations, the estimate would stand at 0
// while they run). It is left out while no pass is done, and while passes
// remain but it would round to 0 s.
std::string progress_text(const progress_figures& figures);
