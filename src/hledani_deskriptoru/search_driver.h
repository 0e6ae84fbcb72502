#pragma once

#include "hledani_deskriptoru/search_options.h"

// hledani_deskriptoru's search in the current folder, the working folder
// that entry/run_tool has entered: the mode's results on standard
// output, its progress on the error stream, its files in
// output_data/hledani_<metoda>/.
void run_search(const search_options& options, int workers);
