#pragma once

#include <string>
#include <vector>

#include "evaluation/scored_targets.h"
#include "scoring/combination_score.h"

// The leave-one-out result of one descriptor combination.
struct combination_result {
    int number = 0;             // position in the combination list, from 1
    std::vector<int> columns;   // its descriptor columns
    int targets = 0;            // distinct target IDs in its deviation file that the scores count
    int without_donors = 0;     // of them, those whose latest donor count is 0
    double share_with_donors = 0.0;  // of the targets; NaN without targets
    double score = 0.0;         // see scoring/combination_score.h; NaN without targets
    std::vector<deviation_summary> parameters;  // one per model parameter
};

// The whole evaluation of a working folder for one method.
struct run_evaluation {
    std::string method_tag;  // "MD" or "CE"
    int parameter_count = 0;  // 0 when no combination has a deviation file
    std::vector<combination_result> combinations;  // in combination order
    long long deviation_lines_passed_over = 0;
    long long donor_lines_passed_over = 0;
    donor_rules rules;  // the rules the targets were scored under
};

// Reads the deviation and donor-count files of every combination from the
// output folders under working_folder and summarises them over the scored
// targets. A combination whose folder holds neither file has 0 targets; a
// missing folder, one of the two files without the other, or a malformed line
// throws evaluation_error.
run_evaluation evaluate_run(const std::string& working_folder, const std::string& method_tag,
                            const std::vector<std::vector<int>>& combination_columns, const scored_targets& scored);

