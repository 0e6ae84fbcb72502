/*
 * Passes the arguments, without the program name, to the search driver.
 */
#include <string>
#include <vector>

#include "hledani/search_driver.h"
#include "run/target_pipeline.h"

int main(int argc, char** argv) {
    return run_hledani_deskriptoru(std::vector<std::string>(argv + 1, argv + argc), hardware_workers());
}
