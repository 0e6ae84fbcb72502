#pragma once

#include <string>
#include <vector>

#include "prenos_parametru/catchment_positions.h"
#include "prenos_parametru/transferred_catchment.h"

// With --souradnice, the transfer's page (prenos_<tag>.html), self-contained
// as the evaluation's: the map of the ungauged catchments and of the gauged
// catchments their parameters came from, a line from each ungauged catchment
// to each of its sources, as wide as its weight is large; with --interval
// (far_computed) the catchments far from the gauged ones in a colour of
// their own; catchments without parameters black and ringed (the legend
// names them by their colour).
struct transfer_page_heading {
    std::string method_tag;
    int combination = 0;
    std::string descriptors;  // the combination's descriptors as the console names them
};
std::string transfer_page_html(const std::vector<transferred_catchment>& catchments,
                               const catchment_positions& positions, const transfer_page_heading& heading,
                               bool far_computed);

// The width of a donor's line in pixels, from its normalised weight w:
// 0.6 + 2.4 w, so that a sole donor's line is 3 pixels wide.
double link_width(double weight);
