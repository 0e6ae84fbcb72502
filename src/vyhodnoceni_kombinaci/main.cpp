#include "platform/terminal.h"
#include "vyhodnoceni_kombinaci/evaluation_driver.h"
#include "workers/target_pipeline.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    return run_vyhodnoceni_kombinaci(program_arguments(argc, argv), hardware_workers());
}
