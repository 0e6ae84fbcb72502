#pragma once

#include <string>
#include <vector>

// One whole run in the current working folder; returns the exit status. The
// workers share the targets of each combination; the output does not depend
// on their number. Without the pause, a run neither ends nor stops with one.
int run_vyber_donoru(int workers, bool pause = true);

// vyber_donoru with its command line: --help and --version print and touch
// nothing; a wrong argument or a working folder that does not exist stops on
// the error stream before anything is read or written; otherwise the run.
int run_vyber_donoru_command(const std::vector<std::string>& arguments, int workers);
