#include <string>
#include <vector>

#include "prenos/transfer_driver.h"
#include "run/target_pipeline.h"

int main(int argc, char** argv) {
    return run_prenos_parametru(std::vector<std::string>(argv + 1, argv + argc), hardware_workers());
}
