#pragma once

#include <span>
#include <string>
#include <string_view>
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
// --prevzorkovani: a whole number from 1 to max_resamples. Beyond it the
// intervals and shares of the bootstrap settle no further digit of the
// reports, while the time grows with every resample (2^31 - 1 ran for hours).
inline constexpr int max_resamples = 100000;
int resample_count_of_option(const std::string& value, const char* program);
// --blizkost-k: a whole number from 1.
int proximity_donors_of_option(const std::string& value, const char* program);
enum class combination_rule : int;

// The scheme of a transfer. --nejblizsich: a whole number from 1.
int nearest_donors_of_option(const std::string& value, const char* program);
// --slouceni: "prumer", "median", "logprumer" or "medoid".
combination_rule combination_rule_of_option(const std::string& value, const char* program);

// --znacka TAG of the tools that write reports (vyhodnoceni_kombinaci,
// hledani_deskriptoru, prenos_parametru; common/shared_options has its row).
// TAG goes into the names they write (vocabulary/paths), so it is only ASCII
// letters, digits, '-' and '_', 1 to 40 of them: no separator, no "..",
// nothing a file system of either system refuses. Stops for any other value.
inline constexpr std::size_t report_tag_max_length = 40;
std::string report_tag_of_option(const std::string& value, const char* program);

// A list of descriptor columns as an option gives it ("1,2,5-9", "area,3"):
// items separated by commas, each a column number (1 being the first
// descriptor after the ID), a range N-M of numbers, or a column's name, which
// is looked up once the descriptor table's header is read
// (data/column_names). An item that reads as a whole number is always a
// column number, and an item with '-' after its first character a range, so
// a name with '-' or ',' can be given only by its number.
struct column_list_item {
    int first = 0;  // a number or a range; both 0 for a name
    int last = 0;
    bool range = false;
    std::string name;
};
using column_list = std::vector<column_list_item>;
// False for an empty item or a range that is not two whole numbers N <= M.
bool parse_column_list(std::string_view text, column_list& list);

// A value of the command line as a stop quotes it: as quoted_value
// (common/input_file), each control character written as \n, \t, \r or
// \xNN, so that the stop stays one line whatever the shell passed.
std::string quoted_option_value(std::string_view value);

// --souradnice SIRKA,DELKA: two descriptor columns, numbers or names,
// latitude first; ranges are refused, and so is the same column or name
// twice (data/geography resolves the names).
column_list coordinate_columns_of_option(const std::string& value, const char* program);

// Stops because an option's value is missing (an empty value, for instance).
[[noreturn]] void stop_for_missing_value(const char* option, const char* program);
