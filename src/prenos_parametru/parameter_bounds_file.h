#pragma once

#include <string_view>
#include <vector>

#include "common/catchment_table.h"

// settings/meze_parametru.txt: the model's own bounds of its parameters, which
// the transfer's intervals are cut to instead of the range of the calibrated
// values. One non-blank line per parameter: the parameter (its name in the
// header of parametry_modelu.txt, else its column from 1), its lower and its
// upper bound, separated by white space. A bound may be -inf or inf (no bound
// on that side); the lower must be below the upper. A parameter the file does
// not list keeps the calibrated range. Every fault stops the run, naming the
// line and quoting the value.
struct parameter_bound {
    bool given = false;
    double lower = 0.0;
    double upper = 0.0;
};

// One entry per parameter of the table (names: its header's, may be empty).
std::vector<parameter_bound> parse_parameter_bounds(std::string_view text, const column_names& names,
                                                    int parameter_count);

// From the working folder; every entry not given when the file is missing.
std::vector<parameter_bound> take_parameter_bounds(const column_names& names, int parameter_count);
