#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One run of a built program: its status and the bytes it wrote to standard
// output and standard error.
struct program_run {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments in the given folder, standard input empty.
program_run run_program(const std::string& executable, const std::filesystem::path& folder,
                        const std::vector<std::string>& arguments);
