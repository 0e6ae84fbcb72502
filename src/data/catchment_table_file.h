#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/catchment_table.h"
#include "vocabulary/paths.h"

// A catchment table: one catchment per line, the ID (a whole number), then its
// values, separated by tabs or spaces. Blank lines are skipped; every data
// line holds as many fields as most lines do. The first line that is not
// blank may be a header instead, "ID" in any case and then one name per value
// column, each name once: the table then carries the names. The table is
// read and checked whole; the first fault from the top stops the run, naming
// the file, the line and the value.
catchment_table load_catchment_table(const input_path& input);

// One table from its text; file_name names the file in stop messages.
catchment_table parse_catchment_table(std::string_view text, const char* file_name);

// The same without stopping: the table, or nothing when the text holds a fault
// (for a table read only where it is at hand).
std::optional<catchment_table> try_parse_catchment_table(std::string_view text);

// The line of a table's header (from 1), 0 when it has none.
int header_line(std::string_view text);

// Where each row of a table came from, for messages about a row as a whole:
// its line and its ID as the file writes it (the reader skips blank lines and
// the header).
// Meant for a text that parse_catchment_table has accepted.
struct row_origin {
    int line;
    std::string id_text;
};
std::vector<row_origin> table_row_origins(std::string_view text);
