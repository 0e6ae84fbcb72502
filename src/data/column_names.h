#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "common/command_line.h"
#include "data/descriptor_combinations.h"

// The names of a table's columns as every report beyond vyber_donoru's own
// files shows them. A table file that begins with a header line names its
// value columns (data/catchment_table_file); a column is then shown by its
// name. Without a header the reports number the columns as they always
// have, so a folder without headers gives the same bytes as before names.

// A set of descriptor columns: the names joined by a space ("area lat elev
// forest"), else the numbers ("1 2 3 6", as columns_text).
std::string descriptor_set_label(const column_names& names, const combination& columns);

// One column in prose and on charts: its name, else (also for a column beyond
// the names, of a list that has changed since) its number.
std::string column_label(const column_names& names, int column);

// Model parameter p (from 1) in the headers of tab-separated files and on the
// console: its name, else "p<p>".
std::string parameter_label(const column_names& names, int parameter);

// Two descriptor tables (the gauged and the ungauged ones) must name the same
// columns where both name them; one without names takes the other's. The
// first value column (from 1) whose name differs between two tables that
// both name the same number of columns; 0 when they agree or either names
// none.
int names_disagreement(const column_names& a, const column_names& b);

// The columns of a list from the command line, in the order given, each name
// looked up among the descriptor table's names (whole and exact). Stops
// without the pause for a name that no column has, naming the option and the
// table's file; a number is taken as it is (the caller checks its range).
std::vector<int> columns_of_list(const column_list& list, const column_names& names, const char* option,
                                 const char* table_file);

// The members of a set from the command line: columns as columns_of_list
// takes them, and a location member ("polohax2", data/location_member.h),
// moved behind the descriptors; stops for a "poloha..." that is none and for
// two of them.
std::vector<int> members_of_list(const column_list& list, const column_names& names, const char* option,
                                 const char* table_file);
