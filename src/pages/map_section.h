#pragma once

#include <string>

#include "ranking/combination_results.h"

// The section of a page with the maps of the scored targets, where the
// evaluation keeps them (evaluation.mapped, with the coordinates): the
// combination ranked first coloured by its error on each target in quantile
// classes, and the verdict of that combination against the baseline
// verdict_baseline on each target; targets without donors ringed. "" without
// the map.
std::string map_section(const run_evaluation& evaluation);
