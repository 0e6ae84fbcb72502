#pragma once

#include "run/target_pass.h"

// Runs the targets 0..targets-1 of a combination. With more than one worker
// the target passes are computed on several threads, while their console lines
// and files are committed here strictly in target order: the output is the
// same byte for byte as that of one worker. A stop while committing a target
// ends the pipeline after what came before it; later targets are computed at
// most, never printed or written.
void run_targets(const run_context& run, const combination_context& combination, int targets, int workers);

// The number of workers for this machine: one per processor the process may
// use (so `taskset -c 0 vyber_donoru` makes a sequential run).
int hardware_workers();
