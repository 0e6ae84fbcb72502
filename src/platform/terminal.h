#pragma once

#include <string>
#include <vector>

// The console of a program: its arguments, its standard streams and a key.

// The arguments after the program's name, in UTF-8. On Windows they are taken
// from the wide command line, so letters outside the system's code page (a
// folder "pracovní složka") arrive whole, and without the C library's
// expansion of wildcards.
std::vector<std::string> program_arguments(int argc, char** argv);

// Standard output and standard error as bytes: on Windows "\n" is not turned
// into "\r\n", so the console bytes are those of Linux; and standard error
// unbuffered, as on Linux.
void use_binary_standard_streams();

// Whether standard input is a console a person types at (a terminal on POSIX,
// a console window on Windows; not a file, a pipe or NUL).
bool standard_input_is_console();

// Whether standard error is a terminal that rewrites a line in place with
// "\r" and clears its rest with "\033[K" (on Windows, a console that takes
// these escapes: Windows 10 and later).
bool standard_error_rewrites_lines();

// Waits for one key pressed at the console, without echo and without waiting
// for Enter. Only when standard input is a console.
void wait_for_key();
