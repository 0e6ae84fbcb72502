#pragma once

#include <string_view>

// All console output of a run goes to standard output through here.
void console_write(std::string_view text);
// Warnings go to the error stream, so that the console of a run (and a log
// redirected from it) stays as it is with any data.
void warning_write(std::string_view text);
// Flushes the console; false when anything written to it was lost (a full
// disk or a closed file behind standard output).
bool console_flush();

// The end of a run that printed its results: a console log lost on a full disk
// must not pass for a normal end, so the loss is said on the error stream, the
// only place left, and the status is 1; otherwise the status stays.
int status_after_console(int status);
