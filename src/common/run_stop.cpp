/*
 * Carries a stop from where it is raised to the one handler. The stop functions format their
 * message and throw it as a run_stop; run_until_stop catches it, prints it and turns it into a
 * status and a pause request.
 */
#include "common/run_stop.h"

#include <cstdarg>
#include <new>

#include "common/printf_text.h"
#include "vocabulary/stop_messages.h"

namespace {

// What the run printed comes first, then the message, then its hint.
void report(const std::string& message, const std::string& hint, std::FILE* stream) {
    // Flushing stdout first keeps the run's buffered output ahead of a message that goes to
    // another stream.
    std::fflush(stdout);
    std::fwrite(message.data(), 1, message.size(), stream);
    std::fflush(stream);
    std::fwrite(hint.data(), 1, hint.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void stop_run(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vprintf_text(format, args);
    // The list must be closed before the throw, which leaves the function.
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

// Exceptions other than run_stop and bad_alloc pass through to the caller. A body that returns
// normally gives status 0 without a pause.
stop_outcome run_until_stop(const std::function<void()>& body, std::FILE* stream) {
    try {
        body();
        return {};
    } catch (const run_stop& stop) {
        report(stop.message, stop.hint, stream);
        return {1, stop.pause};
    } catch (const std::bad_alloc&) {
        report(stop_message::out_of_memory, {}, stream);
    }
    return {1, false};
}
