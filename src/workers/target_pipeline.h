#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/result_file.h"
#include "engine/target_pass.h"

// One result file of a target, with its whole content.
struct result_text {
    std::string path;
    write_mode mode;
    std::string bytes;
};

// Everything a target prints and writes, in the order of a run: first its
// console lines, then its result files one after another.
struct target_output {
    std::string console;
    std::vector<result_text> files;
};

// Prints the console lines and writes the files, in order; a file that cannot
// be written stops the run after what came before it.
void commit_target_output(const target_output& output);

// Runs produce(target, workspace) for the targets 0..targets-1 and commits
// their outputs. With more than one worker the targets are computed (and their
// texts formed) on several threads, while their console lines and files are
// committed here strictly in target order: the output is the same byte for
// byte as that of one worker. A stop while committing a target ends the
// pipeline after what came before it; later targets are computed at most,
// never printed or written.
using target_producer = std::function<target_output(int target, target_workspace& workspace)>;
void run_targets_in_order(int targets, int workers, const target_producer& produce);

// The number of workers for this machine: one per processor the process may
// use (so `taskset -c 0 vyber_donoru` makes a sequential run).
int hardware_workers();
