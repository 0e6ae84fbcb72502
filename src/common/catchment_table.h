#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// A table of catchment rows, stored row after row. Column 0 of every row is
// the catchment ID (a whole number held as a real), columns 1.. the values.
// Rows stay in the order of the file they came from.
using catchment_row = std::span<double>;
using const_catchment_row = std::span<const double>;

// The names of a table's value columns, as the header line of its file gives
// them: column c (from 1, the first after the ID) at c - 1. Empty when the
// file has no header line.
using column_names = std::vector<std::string>;

struct catchment_table {
    int rows = 0;
    int width = 0;  // values per row, the ID included
    std::vector<double> cells;
    column_names names;      // empty unless the file names its columns
    std::vector<int> lines;  // the file's line of each row (from 1); empty for a table not read from a file
    // IDs the file writes with leading zeros ("01010000"): file names and
    // reports write the number, without them. How many, and the first few as
    // the file writes them.
    int zero_led_ids = 0;
    std::vector<std::string> zero_led_listed;

    catchment_table() = default;
    catchment_table(int row_count, int row_width)
        : rows(row_count), width(row_width),
          cells(static_cast<std::size_t>(row_count) * static_cast<std::size_t>(row_width)) {}

    catchment_row row(int r) {
        return {cells.data() + static_cast<std::size_t>(r) * width, static_cast<std::size_t>(width)};
    }
    const_catchment_row row(int r) const {
        return {cells.data() + static_cast<std::size_t>(r) * width, static_cast<std::size_t>(width)};
    }
    double id(int r) const { return cells[static_cast<std::size_t>(r) * width]; }
    // Number of values behind the ID.
    int value_count() const { return width - 1; }
};
