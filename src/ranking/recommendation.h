#pragma once

#include <string>

#include "common/command_line.h"
#include "common/transfer_scheme.h"
#include "data/descriptor_combinations.h"
#include "ranking/combination_results.h"

// The transfer a comparison recommends, as the command of prenos_parametru
// that applies it (the options at their defaults left out): the best
// combination, unless the comparison has spatial proximity at its
// cross-validated k and rule and the combination is not shown better than it
// (`lepsi`) under the scaled measure, which decides where the measures
// differ; then spatial proximity, which needs no descriptor at all. The
// combination is judged by its cross-validated row where the comparison has
// one of that name (validated_row), else by its own.
bool proximity_recommended(const run_comparison& comparison, const std::string& validated_row);

// Over no scored target no scheme has a score (the best combination's
// targets are every scheme's), and nothing is recommended.
bool has_recommendation(const run_comparison& comparison);

// "prenos_parametru --blizkost-k 8 --slouceni median --souradnice 2,3"
std::string proximity_command(const proximity_setting& setting, coordinate_columns coordinates);

// "prenos_parametru --sada 5,7,12,polohax32 --nejblizsich 10 --slouceni median
// --souradnice 2,3": a set of members and its scheme; the coordinates only
// where a location member needs them.
std::string set_command(const combination& members, const transfer_scheme& scheme, coordinate_columns coordinates);
