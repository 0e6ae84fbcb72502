#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/option_table.h"
#include "scoring/bootstrap.h"
#include "vocabulary/codes.h"

// The command line of vyhodnoceni_kombinaci.
struct evaluation_options {
    std::string method_tag;             // "MD" or "CE"; empty: the method of settings_clus.txt
    std::string working_folder = ".";  // the folder in which vyber_donoru ran, as given
    bool help = false;
    bool version = false;
    // --srovnani, also implied by --souradnice, --prevzorkovani and --blizkost-k: the
    // baselines and the bootstrap.
    bool comparison = false;
    std::optional<column_list> coordinates;  // --souradnice: spatial proximity too
    int resamples = default_resamples;               // --prevzorkovani
    int proximity_donors = 0;                        // --blizkost-k; 0: max_darcu or 5
    deviation_kind deviations = deviation_kind::percent;  // --odchylka
    // Any of the options above was given: the page then shows the warnings
    // about the calibrated parameters.
    bool comparison_options_given = false;
    std::string report_tag;  // --znacka: in the names of the reports; empty: none
};

// Its options, for the parser, --help and the man page.
extern const option_table<evaluation_options> evaluation_option_table;

// Options come as "--name value" or "--name=value"; a later repetition
// replaces an earlier one. Throws run_stop for an unknown option, a
// missing or unexpected value, an unknown method or a stray argument.
evaluation_options parse_options(const std::vector<std::string>& arguments);
