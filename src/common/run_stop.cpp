#include "common/run_stop.h"

#include "common/printf_text.h"

void stop_run(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vprintf_text(format, args);
    va_end(args);
    throw run_stop{std::move(message), true};
}
