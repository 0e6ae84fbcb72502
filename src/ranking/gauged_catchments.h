#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "common/command_line.h"
#include "data/geography.h"
#include "vocabulary/paths.h"
#include "weighted_mean/weighted_parameters.h"

// What the evaluation needs of the gauged tables for the baselines, the
// bootstrap and the scaled deviation: the calibrated parameters, which
// catchments may give parameters and which targets count in a score (every
// one without donor rules), and for spatial proximity each catchment's
// coordinates. Everything is per row of input_data/parametry_modelu.txt.
struct gauged_catchments {
    catchment_table parameters;
    std::vector<char> eligible;      // may give parameters; empty: every row
    std::vector<char> scored;        // counts in a score as a target; empty: every row
    std::vector<double> latitude;    // with --souradnice, in degrees
    std::vector<double> longitude;
    coordinate_columns position_columns;  // with --souradnice, of the raw descriptor table
    // With --souradnice: the warning line when the latitudes look like
    // longitudes (below, take_coordinates), else empty.
    std::string coordinate_warning;

    bool is_scored(int row) const { return scored.empty() || scored[static_cast<std::size_t>(row)] != 0; }
};

// Reads a gauged table (input_data/parametry_modelu.txt or the raw
// descriptor table) from the working folder, through the tables' reader and
// with its stops; a missing file stops too.
catchment_table read_gauged_table(const input_path& input);

// Each catchment's coordinates from the raw descriptor table, the columns of
// --souradnice resolved and each position checked by data/geography (the
// first fault from the top of the parameter table stops; a NaN is no
// position); stops too for a catchment of the parameter table that the
// descriptor table lacks. Latitudes that look like longitudes get the
// warning line of data/geography.
void take_coordinates(const catchment_table& descriptors, const column_list& columns, gauged_catchments& gauged);

// A gauged table where it is at hand: nothing when it is missing, unreadable
// or malformed, without a word.
std::optional<catchment_table> gauged_table_if_readable(const input_path& input);

// The row of a catchment of the results in the parameter table; a catchment
// missing from it stops the evaluation, naming both files.
int parameter_row_of(const parameter_lookup& lookup, double id, const std::string& results_path);
