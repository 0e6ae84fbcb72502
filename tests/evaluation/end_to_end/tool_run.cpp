/*
 * Starts the evaluation tool or a shell command and returns its outcome.
 */
#include "end_to_end/tool_run.h"

#include <sys/wait.h>

#include <cstdlib>

evaluation_run run_evaluation_tool(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    return run_program(VYHODNOCENI_KOMBINACI_EXE, folder, arguments);
}

int run_command(const std::string& command) {
    const int status = std::system(command.c_str());
    // Exit code 3 gives 3; death by a signal gives -1.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
