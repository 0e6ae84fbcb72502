#pragma once

#include <string>
#include <vector>

#include "vyhodnoceni_kombinaci/evaluation_options.h"

// vyhodnoceni_kombinaci's evaluation of the run of vyber_donoru in the working
// folder, the current one (entry/run_tool enters it): the report on standard
// output, the ranking, the comparison, the page and the record in
// output_data/. `arguments` are the command line, for the record. The
// bootstrap of --srovnani runs on `workers` threads (its figures are the same
// for any number).
void evaluate_in_folder(const evaluation_options& options, const std::vector<std::string>& arguments, int workers);
