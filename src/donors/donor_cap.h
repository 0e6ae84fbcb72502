#pragma once

#include <vector>

#include "donors/screening.h"

// max_darcu: a target keeps at most max_donors of the catchments it takes its
// parameters from. `positions` are ascending positions among the candidates;
// when there are more than max_donors (and max_donors > 0), only the
// max_donors whose candidates lie nearest stay, a tie in distance going to the
// earlier candidate, and they stay ascending.
void keep_nearest(std::vector<int>& positions, const std::vector<screening_record>& candidates, int max_donors);
