#pragma once

#include <cstdarg>
#include <string>

// The compiler checks the arguments of a printf-like function against its
// format as C99 printf takes them (%zu, %llu). MinGW's GCC takes plain
// "printf" for the older Microsoft one, which knows neither; the C library it
// links formats them (MinGW's own printf family, __USE_MINGW_ANSI_STDIO).
#ifdef __MINGW32__
#define PRINTF_LIKE(format_position, first_argument) \
    __attribute__((format(gnu_printf, format_position, first_argument)))
#else
#define PRINTF_LIKE(format_position, first_argument) __attribute__((format(printf, format_position, first_argument)))
#endif

// The text that printf would print for a format and its arguments.
std::string printf_text(const char* format, ...) PRINTF_LIKE(1, 2);
std::string vprintf_text(const char* format, va_list args);
