#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vyhodnoceni_kombinaci/id_index.h"

// The two files that a run appends to in every combination folder, read in one
// pass each. Both collect the lines of every run made in the folder; where an
// ID occurs more than once, the last line (the latest run) wins and the
// earlier ones are counted as passed over. Rows keep the order in which their
// IDs first appear. Blank lines are skipped.

// Where the number of parameters of the evaluation was fixed: the first
// deviation line read. Every later line of every deviation file must agree.
struct parameter_count_origin {
    int count = 0;  // 0 until the first line is read
    int line = 0;
    std::string path;
};

// odchylky_pro_vsechna_ungage_povodi_<tag>.txt: per line the target's ID and
// the absolute percentage deviation of each parameter (nan and inf included).
struct deviation_rows {
    int parameter_count = 0;
    std::vector<double> ids;
    std::vector<double> values;  // ids.size() rows of parameter_count values
    long long passed_over = 0;
    id_index index;
};

// pocet_povodi_<tag>.txt: per line the target's ID and its number of donors.
struct donor_count_rows {
    std::vector<double> ids;
    std::vector<int> counts;
    long long passed_over = 0;
    id_index index;
};

// Both fill the rows afresh, reusing their memory; path names the file in
// messages. Throw run_stop for a malformed line.
void read_deviation_text(std::string_view text, const std::string& path, parameter_count_origin& origin,
                         deviation_rows& rows);
void read_donor_count_text(std::string_view text, const std::string& path, donor_count_rows& rows);
