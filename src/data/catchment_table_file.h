#pragma once

#include <optional>
#include <string_view>

#include "common/catchment_table.h"
#include "vocabulary/paths.h"

// A catchment table: one catchment per line, the ID (a whole number), then its
// values, separated by tabs or spaces. Blank lines are skipped; every data
// line holds as many fields as the first. The table is read and checked whole;
// the first fault stops the run, naming the file, the line and the value.
catchment_table load_catchment_table(const input_path& input);

// One table from its text; file_name names the file in stop messages.
catchment_table parse_catchment_table(std::string_view text, const char* file_name);

// The same without stopping: the table, or nothing when the text holds a fault
// (for a table read only where it is at hand).
std::optional<catchment_table> try_parse_catchment_table(std::string_view text);
