#pragma once

#include <string>

#include "data/data_warnings.h"

// The warnings about the data, one line each, every line "varovani: soubor
// <file>: ...", for the error stream of every tool that reads the tables; ""
// when there is nothing to warn about. In order: identical descriptor rows,
// the missing-data codes of each table, the constant descriptor columns (at
// most listed_cases lines, then one that counts the rest).
std::string data_warning_lines(const data_warnings& warnings);
