/*
 * Prompts and waits for a key, flushing first so the prompt shows during the wait.
 */
#include "entry/pause.h"

#include <cstdio>

#include "platform/terminal.h"

void pause_for_key() {
    if (!standard_input_is_console()) return;
    std::fputs("Pokracujte stisknutim libovolne klavesy . . . ", stdout);
    std::fflush(stdout);
    wait_for_key();
    std::fputs("\n", stdout);
    std::fflush(stdout);
}
