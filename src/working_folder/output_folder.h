#pragma once

#include <string>

// Makes a results folder (and output_data with it) when missing; stops the run
// when it cannot be made. The folder is given and returned as a path within
// the working folder.
std::string make_results_folder(const std::string& folder);
