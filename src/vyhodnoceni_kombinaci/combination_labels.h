#pragma once

#include <string>
#include <string_view>
#include <vector>

// The descriptor columns of every combination, from
// settings/kombinace_deskriptoru.txt: one combination per non-blank line,
// whole numbers separated by tabs or spaces. Combination k (from 1) is the
// k-th non-blank line, as the run numbers its output folders. Every line must
// hold as many numbers as the first; throws run_stop naming the line
// otherwise, for a token that is no whole number, or for a list without any
// combination.
std::vector<std::vector<int>> parse_combination_labels(std::string_view text, const std::string& path);
