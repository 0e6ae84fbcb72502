#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "common/catchment_table.h"
#include "donors/screening.h"

// The rows of parameter_table by catchment ID. The cross-check has made the
// IDs unique, so each ID finds its one row.
struct parameter_lookup {
    const catchment_table* parameter_table = nullptr;
    std::unordered_map<double, int> row_of_id;

    const_catchment_row row(double id) const { return parameter_table->row(row_of_id.at(id)); }
};
parameter_lookup make_parameter_lookup(const catchment_table& parameter_table);

// What the transfer yields for one target: the weighted-parameters file and
// the target's line of the deviation file.
struct transfer_texts {
    std::string weighted_parameters_file;
    std::string deviation_line;
};

// Inverse-distance weighted mean of the donors' parameters,
//   weighted_h = sum (1/d_i) p(i,h) / sum (1/d_i)   over the donors i in order,
// and the absolute percentage deviation of each from the target's own
// parameter, |weighted / own * 100 - 100|. A donor at distance exactly 0 is
// given 1e-12 instead, in its record too. With no donors every weighted value
// is 0/0, a NaN.
transfer_texts transfer_parameters(const parameter_lookup& parameters, double target_id,
                                   std::vector<screening_record>& donor_list);
