#include "evaluation/evaluation_driver.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    use_binary_standard_streams();
    return run_vyhodnoceni_kombinaci(program_arguments(argc, argv));
}
