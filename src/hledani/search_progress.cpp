/*
 * Prints how far a search has got, at a limited rate. Workers touch only the atomic counter;
 * report compares the time since last_print_ with the interval and leaves the printing to print,
 * which resets that time, and finish adds the closing line.
 */
#include "hledani/search_progress.h"

#include <cstdio>

#include "platform/terminal.h"

namespace {

double seconds_between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

search_progress::search_progress(std::uint64_t total)
    : total_(total),
      terminal_(standard_error_rewrites_lines()),
      start_(std::chrono::steady_clock::now()),
      last_print_(start_) {}

void search_progress::report() {
    const double since = seconds_between(last_print_, std::chrono::steady_clock::now());
    if (since >= (terminal_ ? 0.25 : 5.0)) print(false);
}

void search_progress::finish() {
    // Off a terminal, a search that ends before its first line was due prints nothing at all.
    if (printed_ || terminal_) print(true);
}

void search_progress::print(bool final) {
    const auto now = std::chrono::steady_clock::now();
    last_print_ = now;
    printed_ = true;
    const std::uint64_t done = done_.load(std::memory_order_relaxed);
    const double elapsed = seconds_between(start_, now);
    // The zero tests keep both divisions defined. With 300 of 1000 done in 60 s the rate is 5 per
    // second, and 700 / 5 gives 140 s left.
    const double rate = elapsed > 0.0 ? static_cast<double>(done) / elapsed : 0.0;
    const double left = rate > 0.0 ? static_cast<double>(total_ - done) / rate : 0.0;
    // On a terminal the line starts over in place and clears what is left of
    // a longer earlier one.
    const char* const start = terminal_ ? "\r" : "";
    const char* const end = !terminal_ ? "\n" : final ? "\033[K\n" : "\033[K";
    std::fprintf(stderr, "%shotovo %llu z %llu kombinaci, %.1f kombinaci/s, zbyva %.0f s%s", start,
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total_), rate, left, end);
    std::fflush(stderr);
}
