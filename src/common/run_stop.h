#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "common/printf_text.h"

// Every stop of every tool travels as this exception to the one handler at the
// top of the program, which prints the message where the tool prints its
// stops, pauses when the tool pauses and the stop asks for it, and ends the
// run with status 1. Nothing of the run
// is printed or written after it is thrown.
struct run_stop {
    std::string message;  // the whole console line, line end included
    bool pause = true;
    // A second line, always on the error stream, for a stop whose message is
    // fixed (stored consoles and scripts look for it) yet names neither the
    // file nor the folder: it names them and says what to do. May be empty.
    std::string hint;
};

// Formats one message of a stop table and throws it, with the pause (the
// working-folder stops of vyber_donoru) or without it.
[[noreturn]] void stop_run(const char* format, ...) PRINTF_LIKE(1, 2);
[[noreturn]] void stop_without_pause(const char* format, ...) PRINTF_LIKE(1, 2);
// The same as stop_run, with the second line (a whole line, line end included).
[[noreturn]] void stop_run_with_hint(std::string hint, const char* format, ...) PRINTF_LIKE(2, 3);

// How a body run by run_until_stop ended: its status (0, or 1 after a stop)
// and whether the stop asked for the pause (entry/run_tool decides whether
// the tool makes it).
struct stop_outcome {
    int status = 0;
    bool pause = false;
};

// Runs a tool's body; a stop, and a failed memory allocation ("chyba pri
// alokaci pameti", never asking for the pause), print their message on
// `stream` after what the run printed, then a stop's hint on the error
// stream, and give status 1.
stop_outcome run_until_stop(const std::function<void()>& body, std::FILE* stream);
