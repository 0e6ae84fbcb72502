#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "common/command_line.h"
#include "transfer/weighted_parameters.h"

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

    bool is_scored(int row) const { return scored.empty() || scored[static_cast<std::size_t>(row)] != 0; }
};

// Reads input_data/parametry_modelu.txt, and with coordinate columns the raw
// descriptor table, from the working folder, through the tables' reader and
// with its stops; a missing file stops too.
gauged_catchments read_gauged_catchments(const std::string& working_folder,
                                         const std::optional<coordinate_columns>& coordinates);

// Each gauged catchment's coordinates from the columns of the raw descriptor
// table, by ID; a column beyond the table, or a catchment of the parameter
// table missing from it, stops.
void take_coordinates(const catchment_table& descriptors, const coordinate_columns& columns, gauged_catchments& gauged);

// The parameter table where it is at hand: nothing when it is missing,
// unreadable or malformed, without a word.
std::optional<catchment_table> parameter_table_if_readable(const std::string& working_folder);

// The row of a catchment of the results in the parameter table; a catchment
// missing from it stops the evaluation, naming both files.
int parameter_row_of(const parameter_lookup& lookup, double id, const std::string& results_path);
