/*
 * Writes results to standard output and warnings to the error stream, and checks the former when a
 * run ends.
 */
#include "common/console.h"

#include <cstdio>

#include "vocabulary/stop_messages.h"

void console_write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void warning_write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// ferror still reports an earlier failed write that a successful flush would hide.
bool console_flush() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }

int status_after_console(int status) {
    if (status != 0 || console_flush()) return status;
    std::fputs(stop_message::console_lost, stderr);
    return 1;
}
