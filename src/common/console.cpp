#include "common/console.h"

#include <cstdio>

void console_write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

bool console_flush() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }
