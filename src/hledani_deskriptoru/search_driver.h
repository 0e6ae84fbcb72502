#pragma once

#include <string>
#include <vector>

// hledani_deskriptoru from its arguments (without the program name) to its
// exit status: 0 after --help, a finished search, a written part or a merge;
// 1 after any stop, whose one-line message goes to standard error. The
// results go to standard output, the progress to standard error.
int run_hledani_deskriptoru(const std::vector<std::string>& arguments, int workers);
