#pragma once

#include <string>
#include <vector>

#include "hledani_deskriptoru/search_settings.h"
#include "ranking/combination_results.h"

// What every mode of the search does with its results once it has them.

// The results as the evaluation's files and page take them.
run_evaluation evaluation_of(const search_settings& settings, std::vector<combination_result> combinations);

// The warnings about parameters whose percent deviations mislead, on the
// error stream, once a search has results to read; not under --odchylka
// rozpeti, to which they point.
void warn_about_parameters(const search_settings& settings);

// The files a mode wrote on the console; then the companions of its report
// that it did not write (common/result_file's remove_unwritten) removed, and
// the record of what it wrote, named after the first and written last.
void print_written(const search_settings& settings, const std::vector<std::string>& paths,
                   const std::vector<std::string>& companions = {});
