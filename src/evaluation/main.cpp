#include <string>
#include <vector>

#include "evaluation/evaluation_driver.h"
#include "run/target_pipeline.h"

int main(int argc, char** argv) {
    return run_vyhodnoceni_kombinaci(std::vector<std::string>(argv + 1, argv + argc), hardware_workers());
}
