#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "common/result_file.h"
#include "common/run_settings.h"
#include "donors/andrews_curves.h"
#include "donors/distance.h"
#include "transfer/weighted_parameters.h"

// What is fixed for the whole run.
struct run_context {
    run_settings settings;
    parameter_lookup parameters;
    andrews_basis basis;
};

// What is fixed for one combination.
struct combination_context {
    int number = 0;  // position in the list, from 1; names the output folder
    catchment_table combination_table;
    std::string folder;  // "output_data/output_data_<number>/"
};

// Working arrays reused from target to target.
struct target_workspace {
    std::vector<distance_entry> distance_list;
    andrews_table curves;
    std::vector<const double*> candidate_rows;
    std::vector<double> candidate_ids;
    std::vector<double> candidate_distances;
};

// One result file of a target pass, with its whole content.
struct result_text {
    std::string path;
    write_mode mode;
    std::string bytes;
};

// Everything a target pass prints and writes, in the order of a run: first its
// console lines, then its result files one after another.
struct target_output {
    std::string console;
    std::vector<result_text> files;
};

// The road of one target: split, distances and candidates, Andrews curves, then
// the branch of the method (MD, CE, or none).
target_output run_target_pass(const run_context& run, const combination_context& combination, int target_index,
                              target_workspace& workspace);

// Prints the console lines and writes the files, in order; a file that cannot
// be written stops the run after what came before it.
void commit_target_output(const target_output& output);
