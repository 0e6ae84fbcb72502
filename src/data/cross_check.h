#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"

// Checks that both tables name the same catchments, each once.
struct catchment_fault {
    enum kind { missing_in_descriptors, missing_in_parameters, repeated_in_parameters, repeated_in_descriptors };
    kind what;
    double id;
};

// Which table has more rows, when they differ.
enum class row_count_order { equal, more_parameters, more_descriptors };

struct cross_check_result {
    row_count_order rows = row_count_order::equal;
    std::vector<catchment_fault> faults;  // in the order the error log gets them
};

// The catchments missing from either table, first from the table with more
// rows (the descriptor table when both have as many) in file order, then from
// the other; then every ID repeated within a table, once, at its second
// occurrence, parameters first.
cross_check_result cross_check_catchments(const catchment_table& parameter_table,
                                          const catchment_table& descriptor_table);

// Appends one line to the error log errors/chybove_hlaseni.txt (its folder made
// when missing); stops the run when the line cannot be written.
void append_error_log(const std::string& line);

// While the error log exists, from this run or an earlier one, the run stops;
// its hint tells which of the two, by whether this run's tables agreed.
void error_log_gate(bool tables_agree);
