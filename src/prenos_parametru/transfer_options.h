#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/option_table.h"

// The command line of prenos_parametru.
struct transfer_options {
    int combination_number = 0;           // --kombinace K, from 1; 0: the best ranked one of the evaluation
    // --sada SEZNAM: the set's members instead (numbers, names, a location
    // member such as polohax2), the list of combinations not read.
    std::optional<column_list> set;
    std::string working_folder = ".";     // --pracovni-slozka
    bool fallback_to_candidates = false;  // --nahradni-darci
    double interval_level = 0.0;          // --interval [P]: 0 < P < 1 (0.9 without a value); 0: no intervals
    bool donor_rows = false;              // --darci: every catchment's sources with weights and parameter sets
    std::optional<column_list> coordinates;  // --souradnice SIRKA,DELKA: the GeoJSON and the page with the map
    std::string report_tag;               // --znacka: at the end of the folder's name; empty: none
    std::vector<std::string> arguments;   // as given, for the record
    bool help = false;
    bool version = false;
};

// Its options, for the parser, --help and the man page.
extern const option_table<transfer_options> transfer_option_table;

// Options come as "--name value" or "--name=value"; a later repetition
// replaces an earlier one. Stops (without the pause) for an unknown option, a
// missing or unexpected value, a stray argument, a combination number that
// is not a whole number from 1, or an interval level not within (0, 1), coordinate columns that are not two
// single columns; whether the list has that many combinations is
// known only once the list is read.
transfer_options parse_transfer_options(const std::vector<std::string>& arguments);
