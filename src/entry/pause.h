#pragma once

// The closing pause: when standard input is a terminal, asks for a key and
// waits for one; otherwise does nothing, so batch runs never hang.
void pause_for_key();
