#pragma once

#include <string>
#include <vector>

// prenos_parametru from its arguments (without the program name) to its exit
// status: 0 after --help or a finished transfer, 1 after any stop, whose
// one-line message goes to standard error without a pause. Progress and
// results go to standard output. The workers share the ungauged catchments;
// the output does not depend on their number.
int run_prenos_parametru(const std::vector<std::string>& arguments, int workers);
