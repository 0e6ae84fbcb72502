/*
 * Turns the counts of a running search into progress lines on the error stream. Worker threads
 * raise two relaxed atomic counters, while report, finish and print also use plain members
 * (last_print_, printed_) and so belong to one waiting thread. print takes a snapshot of the
 * counters, progress_text words it, and print adds the line control.
 */
#include "hledani_deskriptoru/search_progress.h"

#include <cmath>
#include <cstdio>

#include "common/printf_text.h"
#include "platform/terminal.h"

namespace {

double seconds_between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

std::string progress_text(const progress_figures& figures) {
    const double rate = figures.elapsed > 0.0 ? static_cast<double>(figures.done) / figures.elapsed : 0.0;
    std::string text = printf_text("hotovo %llu z %llu kombinaci, %.1f kombinaci/s",
                                   static_cast<unsigned long long>(figures.done),
                                   static_cast<unsigned long long>(figures.total), rate);
    if (figures.passes_done == 0 || figures.elapsed <= 0.0) return text;
    // The subtraction is unsigned, so passes_done must not exceed passes_total. With 10 of 30
    // passes done in 2 s, 20 are left at 5 a second: 4 s.
    const std::uint64_t passes_left = figures.passes_total - figures.passes_done;
    const double left =
        static_cast<double>(passes_left) / (static_cast<double>(figures.passes_done) / figures.elapsed);
    if (passes_left > 0 && std::round(left) < 1.0) return text;
    return text + printf_text(", zbyva %.0f s", left);
}

search_progress::search_progress(std::uint64_t total, int targets)
    : total_(total),
      total_passes_(total * static_cast<std::uint64_t>(targets)),
      terminal_(standard_error_rewrites_lines()),
      start_(std::chrono::steady_clock::now()),
      last_print_(start_) {}

void search_progress::report() {
    const double since = seconds_between(last_print_, std::chrono::steady_clock::now());
    // last_print_ starts at start_, so the first line also waits a full interval.
    if (since >= (terminal_ ? 0.25 : 5.0)) print(false);
}

void search_progress::finish() {
    // Off a terminal, a search that ended before its first line was due prints nothing.
    if (printed_ || terminal_) print(true);
}

void search_progress::print(bool final) {
    const auto now = std::chrono::steady_clock::now();
    last_print_ = now;
    printed_ = true;
    const progress_figures figures{done_.load(std::memory_order_relaxed), total_,
                                   passes_.load(std::memory_order_relaxed), total_passes_,
                                   seconds_between(start_, now)};
    // On a terminal the line starts over in place and clears what is left of
    // a longer earlier one.
    const char* const start = terminal_ ? "\r" : "";
    // On a terminal the line feed waits for the final line: an earlier one would keep "\r" from
    // returning to the same line.
    const char* const end = !terminal_ ? "\n" : final ? "\033[K\n" : "\033[K";
    std::fprintf(stderr, "%s%s%s", start, progress_text(figures).c_str(), end);
    std::fflush(stderr);
}
