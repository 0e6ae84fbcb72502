#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"

// One run of the built vyhodnoceni_kombinaci: its status and the bytes it
// wrote to standard output and standard error.
using evaluation_run = program_run;

// Runs the tool with the arguments in the given folder, standard input empty.
evaluation_run run_evaluation_tool(const std::filesystem::path& folder, const std::vector<std::string>& arguments);
