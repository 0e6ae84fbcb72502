#pragma once

#include <string>
#include <string_view>
#include <vector>

// The first ranked combination of output_data/vyhodnoceni_<tag>.txt, the
// ranking vyhodnoceni_kombinaci writes: a tab-separated header line, then one
// line per combination in rank order. The combination is the line whose
// poradi is 1, wherever it stands. Only the columns poradi, kombinace,
// deskriptor_1 .. deskriptor_n and skore are read, found by their names in the
// header, so columns added to the ranking later do no harm.
struct ranked_combination {
    int rank = 0;
    int number = 0;            // the combination's line in the list, from 1
    std::vector<int> columns;  // its descriptor columns
    double score = 0.0;        // NaN for a combination without a score
};

// Reads the file at path (within the working folder); stops when it is
// missing (telling how to go on without it), unreadable or malformed, naming
// the line and the value.
ranked_combination read_best_ranked_combination(const std::string& path);
ranked_combination parse_best_ranked_combination(std::string_view text, const std::string& path);
