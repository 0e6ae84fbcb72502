#pragma once

#include <string>
#include <vector>

// The command line of vyhodnoceni_kombinaci.
struct evaluation_options {
    std::string method_tag;             // "MD" or "CE"; empty: the method of settings_clus.txt
    std::string working_folder = ".";  // the folder in which vyber_donoru ran
    bool help = false;
    bool version = false;
};

// Options come as "--name value" or "--name=value"; a later repetition
// replaces an earlier one. Throws evaluation_error for an unknown option, a
// missing or unexpected value, an unknown method or a stray argument.
evaluation_options parse_options(const std::vector<std::string>& arguments);

// The text printed for --help.
extern const char usage_text[];
