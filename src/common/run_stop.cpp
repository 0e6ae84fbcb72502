#include "common/run_stop.h"

#include <cstdarg>
#include <new>

#include "common/printf_text.h"
#include "vocabulary/stop_messages.h"

namespace {

// What the run printed comes first, then the message, then its hint.
void report(const std::string& message, const std::string& hint, const stop_reporting& reporting) {
    std::fflush(stdout);
    std::fwrite(message.data(), 1, message.size(), reporting.stream);
    std::fflush(reporting.stream);
    std::fwrite(hint.data(), 1, hint.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void stop_run(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vprintf_text(format, args);
    va_end(args);
    throw run_stop{std::move(message), true, {}};
}

void stop_without_pause(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vprintf_text(format, args);
    va_end(args);
    throw run_stop{std::move(message), false, {}};
}

void stop_run_with_hint(std::string hint, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vprintf_text(format, args);
    va_end(args);
    throw run_stop{std::move(message), true, std::move(hint)};
}

int run_until_stop(const std::function<int()>& body, const stop_reporting& reporting) {
    try {
        return body();
    } catch (const run_stop& stop) {
        report(stop.message, stop.hint, reporting);
        if (stop.pause && reporting.pause != nullptr) reporting.pause();
    } catch (const std::bad_alloc&) {
        report(stop_message::out_of_memory, {}, reporting);
    }
    return 1;
}
