#pragma once

#include "vocabulary/codes.h"

// How a target gets its parameters: which catchments give them (the donor
// rule) and how their parameters are combined (the combination rule). Plain
// data, set once for a run by the tool that applies it; the default is the
// scheme of vyber_donoru.
//
// The donor rule: nearest_donors 0 is the candidates within x_multiple of the
// nearest catchment, screened by their Andrews curves and cut to the nearest
// max_darcu; nearest_donors k > 0 is the k catchments of the pool nearest in
// the scheme's space (fewer where the pool has fewer), with no multiple, no
// screening and no max_darcu.
struct transfer_scheme {
    int nearest_donors = 0;
    combination_rule combination = combination_rule::mean;

    bool operator==(const transfer_scheme&) const = default;
};
