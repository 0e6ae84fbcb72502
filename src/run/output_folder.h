#pragma once

#include <string>

// Makes the output folder of a combination, "output_data/output_data_<number>",
// with output_data itself when missing; a folder left by an earlier run is
// kept as it is. Returns the folder's path with a closing '/'.
std::string make_output_folder(int combination_number);
