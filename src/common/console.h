#pragma once

#include <string_view>

// All console output of a run goes to standard output through here.
void console_write(std::string_view text);
void console_flush();
