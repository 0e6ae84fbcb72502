#pragma once

#include <string>

// Every stop of a run travels as this exception to the one handler at the top
// of the program, which prints the message, pauses when asked and ends the run
// with status 1. Nothing of the run is printed or written after it is thrown.
struct run_stop {
    std::string message;  // the whole console line, line end included
    bool pause = true;
};

// Formats one message of the stop table and throws it (with the pause).
[[noreturn]] void stop_run(const char* format, ...) __attribute__((format(printf, 1, 2)));
