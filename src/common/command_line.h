#pragma once

#include <span>
#include <string>
#include <vector>

// The command line of the tools that take options. An option with a value is
// given as "--name value" or "--name=value"; the value may not begin with "--".
// A switch takes no value. An option whose value is optional takes the next
// argument as its value unless that begins with "--" (or there is none).
// Options come in any order and a later repetition replaces an earlier one
// (the tool applies them in order). Every fault stops the tool without the
// pause, naming its help: an unknown option, a value missing or given to a
// switch, an argument that is no option.
struct option_definition {
    const char* name;             // "--metoda"
    bool takes_value = false;
    const char* alias = nullptr;  // a short form, "-h"
    bool value_optional = false;  // with takes_value: the option may come without it
};

struct given_option {
    const option_definition* definition = nullptr;
    std::string value;
    bool has_value = false;

    bool is(const char* name) const;
};

std::vector<given_option> parse_command_line(const std::vector<std::string>& arguments,
                                             std::span<const option_definition> definitions, const char* program);

struct method_row;

// The method of --metoda: its tag ("MD", "CE", or in lower case); stops on
// any other value.
const method_row& method_of_option(const std::string& value);

struct deviation_kind_row;

// The options of the tools that score combinations, each stopping on a value
// it does not take. --odchylka: "procenta" or "rozpeti".
const deviation_kind_row& deviation_kind_of_option(const std::string& value, const char* program);
// --prevzorkovani: a whole number from 1.
int resample_count_of_option(const std::string& value, const char* program);
// --souradnice SIRKA,DELKA: two descriptor columns, whole numbers from 1 (1
// being the first descriptor after the ID), latitude first.
struct coordinate_columns {
    int latitude = 0;
    int longitude = 0;
};
coordinate_columns coordinate_columns_of_option(const std::string& value, const char* program);

// Stops because an option's value is missing (an empty value, for instance).
[[noreturn]] void stop_for_missing_value(const char* option, const char* program);
