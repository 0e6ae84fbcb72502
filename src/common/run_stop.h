#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "common/printf_text.h"

// Every stop of every tool travels as this exception to the one handler at the
// top of the program, which prints the message where the tool prints its
// stops, pauses when asked and ends the run with status 1. Nothing of the run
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

// How a tool reports a stop: the stream for its messages, and the pause it
// makes after a stop that asks for one (null: none).
struct stop_reporting {
    std::FILE* stream = stdout;
    void (*pause)() = nullptr;
};

// Runs a tool's body and returns its status; a stop, and a failed memory
// allocation ("chyba pri alokaci pameti", never with the pause), print their
// message as the tool reports stops, then a stop's hint on the error stream,
// and give status 1.
int run_until_stop(const std::function<int()>& body, const stop_reporting& reporting);
