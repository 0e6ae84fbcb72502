#include "entry/run_tool.h"
#include "platform/terminal.h"
#include "vyber_donoru/run_driver.h"
#include "vyber_donoru/run_options.h"
#include "workers/target_pipeline.h"

// vyber_donoru reads no environment: a run is set up by the files of its
// working folder alone, the options say only where it is and how it ends.
int main(int argc, char** argv) {
    use_binary_standard_streams();
    const int workers = hardware_workers();
    return run_tool<run_options>(
        run_option_table, program_arguments(argc, argv), [&](const run_options&) { run_leave_one_out(workers); },
        stdout);
}
