/*
 * Sets the standard streams to binary, then gathers the arguments and worker count that the
 * callback given to run_tool passes on with the parsed options.
 */
#include "entry/run_tool.h"
#include "platform/terminal.h"
#include "vyhodnoceni_kombinaci/evaluation_driver.h"
#include "workers/target_pipeline.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    const std::vector<std::string> arguments = program_arguments(argc, argv);
    const int workers = hardware_workers();
    return run_tool<evaluation_options>(evaluation_option_table, arguments, [&](const evaluation_options& options) {
        evaluate_in_folder(options, arguments, workers);
    });
}
