#pragma once

#include <string>
#include <vector>

#include "data/descriptor_combinations.h"
#include "vocabulary/codes.h"

// The one combination of the list that a transfer applies.
struct chosen_combination {
    int number = 0;  // its line among the list's non-blank lines, from 1
    combination columns;
    // When taken from the evaluation: its file and the rank it gives (else "" and 0).
    std::string evaluation_file;
    int rank = 0;
};

// The combination given by --kombinace (option_number from 1), or, without
// it (0), the first ranked one of the method's evaluation. The evaluation's
// choice must still hold: a score, and the same columns at the same line of
// the list, which may have changed since the evaluation was made. Stops when
// the list has no such combination or the evaluation cannot be followed.
// With a report tag (--znacka) the evaluation read is the one of that tag.
chosen_combination choose_combination(int option_number, const std::vector<combination>& combination_list,
                                      const method_row& method, const std::string& report_tag = "");
