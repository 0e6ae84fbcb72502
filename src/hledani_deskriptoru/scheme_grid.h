#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/transfer_scheme.h"

// --schemata: the search weighs each set of descriptors under every scheme of
// a small grid, the donor rules times the combination rules, and a set's
// score is that of its best scheme (ties to the earlier in the grid). The
// donor rules are vyber_donoru's own (candidates within x_multiple, screening,
// max_darcu; "kandidati") and the k nearest for k = 1, 2, 3, 5, 8, 12, 20, 30;
// the combination rules prumer, median, logprumer and medoid, in that order.
// With --poloha location is weighed at 32 and 64 too.
//
// The option's value narrows the grid: a comma-separated list of donor rules
// ("kandidati" or a whole number k from 1) and combination rules; a
// dimension the list names nothing of keeps its whole default. So
// "--schemata 5,8,12,median" weighs the 5, 8 and 12 nearest by the weighted
// median only.
struct scheme_grid {
    std::vector<int> donor_rules;  // 0: the candidates' rule; k: the k nearest; ascending
    std::vector<combination_rule> combination_rules;
};

scheme_grid default_scheme_grid();

// The grid of the option's value (empty: the default); stops (without the
// pause) on a token that is neither, naming it.
scheme_grid scheme_grid_of_option(const std::string& value);

// Every scheme of the grid: the donor rules in their order, each with every
// combination rule in its order.
std::vector<transfer_scheme> grid_schemes(const scheme_grid& grid);
