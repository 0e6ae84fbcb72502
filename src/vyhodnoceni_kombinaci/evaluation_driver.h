#pragma once

#include <string>
#include <vector>

// vyhodnoceni_kombinaci from its arguments (without the program name) to its
// exit status: 0 after --help or a written report, 1 after any error, whose
// one-line message goes to standard error. The report goes to standard output.
// The bootstrap of --srovnani runs on `workers` threads (its figures are the
// same for any number).
int run_vyhodnoceni_kombinaci(const std::vector<std::string>& arguments, int workers = 1);
