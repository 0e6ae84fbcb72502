#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A table of catchment rows, stored row after row. Column 0 of every row is
// the catchment ID (a whole number held as a real), columns 1.. the values.
// Rows stay in the order of the file they came from.
using catchment_row = std::span<double>;
using const_catchment_row = std::span<const double>;

struct catchment_table {
    int rows = 0;
    int width = 0;  // values per row, the ID included
    std::vector<double> cells;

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
