/*
 * Holds a finished or stopped run until one key is pressed, by taking the terminal out of line
 * mode for a single read and then restoring it.
 */
#include "run/pause.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>

void pause_for_key() {
    // With input from a file or a pipe there is nobody to press a key, so the run goes on without
    // the prompt.
    if (!isatty(STDIN_FILENO)) return;
    std::fputs("Pokracujte stisknutim libovolne klavesy . . . ", stdout);
    // The prompt has no line end, so it could stay in the buffer during the wait without this
    // flush.
    std::fflush(stdout);
    termios saved{};
    const bool raw = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (raw) {
        termios single_key = saved;
        // Without ICANON the read returns at the first key instead of at Enter; without ECHO the
        // key is not shown.
        single_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        single_key.c_cc[VMIN] = 1;
        single_key.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    }
    char key = 0;
    [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
    // Restored only if the settings were read; otherwise saved holds nothing but zeros.
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}
