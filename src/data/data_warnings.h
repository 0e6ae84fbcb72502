#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/catchment_table.h"

// What the data of the tables may hide. A tool warns about it on the error
// stream and goes on: the run is computed as the data say, but the data may
// not say what the user meant. Each case is listed up to `listed_cases` times,
// and counted whole.
inline constexpr std::size_t listed_cases = 10;

// Values that read as the codes with which data sets mark missing data:
// exactly -9999, -999 or -99. A descriptor coded so is measured as a value,
// a parameter coded so is transferred as one.
struct coded_value {
    int line = 0;    // in the file, from 1
    int column = 0;  // value column, from 1 (the first after the ID)
    double value = 0.0;
    double id = 0.0;   // the catchment's
    std::string name;  // the column's, where the header names it
};
struct table_codes {
    const char* file_name = nullptr;
    int count = 0;
    std::vector<coded_value> listed;  // the first listed_cases, in file order
};
table_codes missing_data_codes(const catchment_table& table, const char* file_name);

// A descriptor column with one value in every gauged catchment: it tells the
// catchments nothing apart, and under the normalisations that divide by its
// extremes it makes every distance NaN.
struct constant_column {
    int column = 0;  // from 1
    std::string name;  // empty without a header
    double value = 0.0;
};

// IDs a table writes with leading zeros, which file names and reports drop
// ("01010000" becomes "1010000").
struct zero_led_ids {
    const char* file_name = nullptr;
    int count = 0;
    std::vector<std::string> listed;  // the first few, as the file writes them
};

struct data_warnings {
    // Catchments whose raw descriptors are all equal (by ==; NaN never is) to
    // those of a catchment under another ID: they are donors of each other at
    // distance 0, which weights them 1e12. The groups in the order of their
    // first rows, each its IDs in table order; the count over every group.
    int identical_catchments = 0;
    std::vector<std::vector<double>> identical_groups;  // the first listed_cases
    bool more_identical_groups = false;
    std::vector<table_codes> codes;  // the tables with codes, in the order read
    std::vector<constant_column> constant_columns;  // every one (at least two catchments)
    std::vector<zero_led_ids> zero_led;  // the tables with such IDs, in the order read
};

// The warnings of the tables a tool read, each table given or null: the
// gauged descriptor table for identical rows and constant columns, every
// table for codes (the efficiency table's codes come as the donor rules found
// them), in the order parameters, descriptors, efficiency, ungauged; IDs
// with leading zeros of the parameter, descriptor and ungauged tables.
data_warnings find_data_warnings(const catchment_table* parameters, const catchment_table* descriptors,
                                 const table_codes* efficiency, const catchment_table* ungauged);
