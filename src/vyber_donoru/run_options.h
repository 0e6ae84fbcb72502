#pragma once

#include <string>
#include <vector>

#include "common/option_table.h"

// The command line of vyber_donoru. Without arguments the run is set up by the
// files of the current folder alone, as it always was; the options only say
// where that folder is and whether the run ends with the pause.
struct run_options {
    std::string working_folder = ".";  // --pracovni-slozka
    bool pause = true;                 // --bez-pauzy: no pause at the end nor after a stop
    bool help = false;
    bool version = false;
};

// Its options, for the parser, --help and the man page.
extern const option_table<run_options> run_option_table;

// Options as the other tools take them ("--name value" or "--name=value", a
// later repetition replacing an earlier one); stops without the pause on an
// unknown option, a value missing or given to a switch, or a stray argument.
run_options parse_run_options(const std::vector<std::string>& arguments);
