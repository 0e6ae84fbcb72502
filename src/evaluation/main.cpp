/*
 * Switches the standard streams to binary before anything is printed, then runs the evaluation and
 * returns its exit code.
 */
#include "evaluation/evaluation_driver.h"
#include "platform/terminal.h"
#include "run/target_pipeline.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    return run_vyhodnoceni_kombinaci(program_arguments(argc, argv), hardware_workers());
}
