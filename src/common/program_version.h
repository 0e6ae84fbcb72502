#pragma once

#include <string>

// The line every tool prints for --version: its name, the suite's version
// and, for a build from a git checkout, the commit ("vyber_donoru 1.0.0
// (git 5190c84)", "-dirty" after it for uncommitted changes).
std::string version_line(const char* program);
