/*
 * Answers through isatty and termios; wait_for_key changes the terminal's mode only for the length
 * of one read.
 */
#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

std::vector<std::string> program_arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

// POSIX streams translate no line ends.
void use_binary_standard_streams() {}

bool standard_input_is_console() { return isatty(STDIN_FILENO) != 0; }

bool standard_error_rewrites_lines() { return isatty(STDERR_FILENO) != 0; }

void wait_for_key() {
    termios saved{};
    // Fails when the input is no terminal; the mode is then left alone.
    const bool raw = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (raw) {
        termios single_key = saved;
        single_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        // The read returns after one byte, with no time limit.
        single_key.c_cc[VMIN] = 1;
        single_key.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    }
    char key = 0;
    [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}
