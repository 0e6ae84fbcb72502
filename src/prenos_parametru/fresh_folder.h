#pragma once

#include <string>

// Empties a results folder that a run writes anew (making it, and output_data
// with it, when missing), so that no file of an earlier run survives: a
// catchment no longer listed must not leave its files behind. Stops when the
// old content cannot be removed or the folder cannot be made. The folder is
// given and returned as a path within the working folder.
std::string make_fresh_results_folder(const std::string& folder);
