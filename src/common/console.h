#pragma once

#include <string_view>

// All console output of a run goes to standard output through here.
void console_write(std::string_view text);
// Flushes the console; false when anything written to it was lost (a full
// disk or a closed file behind standard output).
bool console_flush();
