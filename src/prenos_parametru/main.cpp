#include "platform/terminal.h"
#include "prenos_parametru/transfer_driver.h"
#include "workers/target_pipeline.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    return run_prenos_parametru(program_arguments(argc, argv), hardware_workers());
}
