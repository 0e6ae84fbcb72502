/*
 * Sets the output streams to binary, then hands the arguments and the worker count to the
 * transfer.
 */
#include "platform/terminal.h"
#include "prenos/transfer_driver.h"
#include "run/target_pipeline.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    return run_prenos_parametru(program_arguments(argc, argv), hardware_workers());
}
