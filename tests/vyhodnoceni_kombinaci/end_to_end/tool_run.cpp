/*
 * Starts the built tool through run_program and returns its result.
 */
#include "end_to_end/tool_run.h"

evaluation_run run_evaluation_tool(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    return run_program(VYHODNOCENI_KOMBINACI_EXE, folder, arguments);
}
