/*
 * Joins program name and generated version; the commit's parentheses are left out when the commit
 * text is empty.
 */
#include "common/program_version.h"

// Generated in the build folder (cmake/build_version.cmake).
#include "build_version.h"

std::string version_line(const char* program) {
    std::string line = std::string(program) + " " + SUITE_VERSION;
    if (SUITE_COMMIT[0] != '\0') line += std::string(" (git ") + SUITE_COMMIT + ")";
    return line + "\n";
}
