#pragma once

#include <cstdarg>
#include <string>

// The text that printf would print for a format and its arguments.
std::string printf_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vprintf_text(const char* format, va_list args);
