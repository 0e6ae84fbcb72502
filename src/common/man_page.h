#pragma once

#include <string>
#include <vector>

#include "common/option_table.h"

// A tool's manual page in roff (man(7)), from the same rows as its --help:
// NAME, SYNOPSIS, DESCRIPTION, OPTIONS and EXIT STATUS. It names no version
// nor date, so that the page in the repository is the same for every build.
std::string man_page_text(const tool_help& help, const std::vector<option_help>& rows);
