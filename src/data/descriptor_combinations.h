#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"

// settings/settings_deskriptory.txt: the combination size n and the
// normalisation code, two whole numbers.
struct descriptor_settings {
    int combination_size = 0;
    int normalisation = 0;
};

// A combination: n descriptor column numbers, 1-based (1 is the first
// descriptor after the ID), in the order that fixes the combination's columns.
using combination = std::vector<int>;

// Reads the descriptor settings, prints their console line and stops the run
// for a size below 1 or an unknown normalisation code.
descriptor_settings read_descriptor_settings();
descriptor_settings parse_descriptor_settings(std::string_view text);

// settings/kombinace_deskriptoru.txt: one combination per non-blank line, n
// whole numbers from 1 to descriptor_count separated by tabs or spaces.
std::vector<combination> read_combination_list(int combination_size, int descriptor_count);
std::vector<combination> parse_combination_list(std::string_view text, int combination_size, int descriptor_count);

// The console lines that open a combination.
std::string combination_announcement(const combination& columns);

// The normalised table reduced to the combination's columns, ID first.
void project_combination(const catchment_table& normalised_table, const combination& columns,
                         catchment_table& combination_table);

// How many catchments, from the first, are in turn treated as ungauged.
int number_of_targets(const run_settings& settings, int catchments);

// The gauged catchments of target m: every row of the combination table but
// the target's, in table order, so gauged row i is table row i for i < m and
// row i + 1 from m on. Read in place; nothing is copied.
struct target_split {
    const catchment_table* combination_table = nullptr;
    int target_index = 0;

    const_catchment_row target_row() const { return combination_table->row(target_index); }
    int gauged_count() const { return combination_table->rows - 1; }
    int table_row_of_gauged(int i) const { return i < target_index ? i : i + 1; }
    const_catchment_row gauged_row(int i) const { return combination_table->row(table_row_of_gauged(i)); }
};

// The console lines of a target: an empty line, then its ID.
std::string target_announcement(double target_id);
