/*
 * Formats a printf-style message and throws it as an evaluation_error, so fail never returns.
 */
#include "evaluation/evaluation_error.h"

#include <cstdarg>

#include "common/printf_text.h"

void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    evaluation_error error{vprintf_text(format, args)};
    va_end(args);
    throw error;
}
