#include "platform/terminal.h"
#include "vyber_donoru/run_driver.h"
#include "workers/target_pipeline.h"

// vyber_donoru reads no environment: a run is set up by the files of its
// working folder alone, the options say only where it is and how it ends.
int main(int argc, char** argv) {
    use_binary_standard_streams();
    return run_vyber_donoru_command(program_arguments(argc, argv), hardware_workers());
}
