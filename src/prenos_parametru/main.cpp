/*
 * The standard streams are switched to binary before the options are read; the worker count is
 * taken once and passed to the transfer.
 */
#include "entry/run_tool.h"
#include "platform/terminal.h"
#include "prenos_parametru/transfer_driver.h"
#include "workers/target_pipeline.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    const int workers = hardware_workers();
    return run_tool<transfer_options>(transfer_option_table, program_arguments(argc, argv),
                                      [&](const transfer_options& options) { run_transfer(options, workers); });
}
