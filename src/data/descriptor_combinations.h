#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "vocabulary/codes.h"

// settings/settings_deskriptory.txt: the combination size n and the
// normalisation code, two whole numbers.
struct descriptor_settings {
    int combination_size = 0;
    normalisation_code normalisation{};
};

// Reads the descriptor settings; stops the run when either value is missing
// or not a whole number.
descriptor_settings read_descriptor_settings();
descriptor_settings parse_descriptor_settings(std::string_view text);

// Stops the run for a size below 1 or a normalisation code without a row;
// called after the settings' console line.
void check_descriptor_settings(const descriptor_settings& settings);

// A combination: n descriptor column numbers, 1-based (1 is the first
// descriptor after the ID), in the order that fixes the combination's columns.
using combination = std::vector<int>;

// The one parser of settings/kombinace_deskriptoru.txt, for every tool: one
// combination per line, whole numbers separated by tabs or spaces; a line of
// only white space is skipped. The combinations come with their line numbers,
// up to the first token that is not a whole number, which ends the reading and
// is reported with its line. Each tool then checks the sizes and columns in
// line order and states the faults in its own messages.
struct listed_combination {
    int line = 0;
    combination columns;
};
struct combination_lines {
    std::vector<listed_combination> combinations;
    int bad_line = 0;            // 0 when every token is a whole number
    std::string_view bad_token;  // within the parsed text
};
combination_lines parse_combination_lines(std::string_view text);

// What a stop about a token of the list adds where the numbers are
// separated by commas or semicolons ("1,2,3,6"): how they are separated.
const char* separator_note(std::string_view token);

// The combination list of a run: n columns from 1 to descriptor_count on each
// line; a line is checked for its tokens, then its count, then its columns,
// and the first fault stops the run.
std::vector<combination> read_combination_list(int combination_size, int descriptor_count);
std::vector<combination> parse_combination_list(std::string_view text, int combination_size, int descriptor_count);

// The columns as "2 3 6 7", as the consoles and reports of every tool show them
// (a location member as "polohax2", data/location_member.h).
std::string columns_text(const combination& columns);

// The normalised table reduced to the combination's columns, ID first; a
// location member (data/location_member.h) takes its three columns from the
// locations of the same rows, which a combination with one must be given.
struct catchment_locations;
void project_combination(const catchment_table& normalised_table, const combination& columns,
                         catchment_table& combination_table, const catchment_locations* locations = nullptr);

// How many catchments, from the first, are in turn treated as ungauged.
int number_of_targets(const run_settings& settings, int catchments);

// The gauged catchments of target m: every row of the table but the target's,
// in table order, so gauged row i is table row i for i < m and row i + 1 from
// m on. A target_index of -1 stands for a target from outside the table: every
// row is gauged. Read in place; nothing is copied.
struct target_split {
    const catchment_table* combination_table = nullptr;
    int target_index = 0;

    const_catchment_row target_row() const { return combination_table->row(target_index); }
    int gauged_count() const { return combination_table->rows - (target_index >= 0 ? 1 : 0); }
    int table_row_of_gauged(int i) const { return target_index < 0 || i < target_index ? i : i + 1; }
    const_catchment_row gauged_row(int i) const { return combination_table->row(table_row_of_gauged(i)); }
};
