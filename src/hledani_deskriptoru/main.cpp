#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/number_parse.h"
#include "entry/run_tool.h"
#include "hledani_deskriptoru/search_driver.h"
#include "platform/terminal.h"
#include "workers/target_pipeline.h"

namespace {

// The processors this process may run on, and in a Slurm task no more than
// the task was given: a cluster whose task plugin does not bind tasks to
// their CPUs leaves every processor of the node in the mask.
int search_workers() {
    int workers = hardware_workers();
    int given = 0;
    if (const char* cpus = std::getenv("SLURM_CPUS_PER_TASK"); cpus != nullptr && parse_int(cpus, given) && given > 0)
        workers = std::min(workers, given);
    return workers;
}

}  // namespace

int main(int argc, char** argv) {
    use_binary_standard_streams();
    const int workers = search_workers();
    return run_tool<search_options>(search_option_table, program_arguments(argc, argv),
                                    [&](const search_options& options) { run_search(options, workers); });
}
