#pragma once

#include <string_view>

#include "common/catchment_table.h"
#include "weighted_mean/weighted_parameters.h"

// input_data/nenorm_deskriptory_nepozorovanych_povodi.txt: the raw descriptors
// of the catchments that get parameters, in the format of the gauged
// descriptor table and read by the same reader (its faults stop as that
// table's do, under this file's name). Beyond that, checked against the
// gauged descriptor table, line by line from the top:
// - as many descriptors as the gauged table has (else the columns of a
//   combination would mean other descriptors), and where both tables name
//   their columns, the same names in the same order;
// - no ID that is also gauged (one of the parameter table, which the
//   cross-check has made those of the gauged descriptor table): the catchment
//   would be its own donor at distance 0, and its own calibration is what the
//   transfer stands in for;
// - no ID twice: both would write the same result files.
// The first fault stops the run with a message naming the line and the ID.
catchment_table take_ungauged_table(const catchment_table& gauged_descriptors, const parameter_lookup& gauged);

// The names of the ungauged table's columns where it is at hand and sound,
// without a word otherwise (its faults stop the run when it is taken): the
// console names the combination's descriptors before the table is taken.
column_names ungauged_descriptor_names();
catchment_table parse_ungauged_table(std::string_view text, const catchment_table& gauged_descriptors,
                                     const parameter_lookup& gauged);
