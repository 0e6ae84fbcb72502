#pragma once

#include <span>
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
    int parameter_count() const { return parameter_table->value_count(); }
};
parameter_lookup make_parameter_lookup(const catchment_table& parameter_table);

// The weight of a donor, 1/d, a distance of exactly 0 given as 1e-12 instead,
// in its record too: a donor that matches the target weighs 1e12, not
// infinitely, so that two such donors weigh equally.
inline double inverse_distance_weight(screening_record& donor) {
    if (donor.distance == 0) donor.distance = 1e-12;
    return 1 / donor.distance;
}

// Inverse-distance weighted mean of the donors' parameters,
//   weighted_h = sum (1/d_i) p(i,h) / sum (1/d_i)   over the donors i in order,
// into `weighted` (one value per parameter). A donor at distance exactly 0 is
// given 1e-12 instead, in its record too. With no donors every weighted value
// is 0/0, a NaN.
void weighted_mean(const parameter_lookup& parameters, std::vector<screening_record>& donors,
                   std::vector<double>& weighted);
// The same with each donor's parameter row (its ID, then c parameters) given
// in the order of the records.
void weighted_mean(int c, const double* const* donor_parameters, std::vector<screening_record>& donors,
                   std::vector<double>& weighted);

// The absolute percentage deviation of each weighted parameter from the
// calibrated one, |weighted / own * 100 - 100|, into `deviations`.
void parameter_deviations(std::span<const double> weighted, std::span<const double> own,
                          std::vector<double>& deviations);

// Both for a target of the parameter table.
struct transferred_parameters {
    std::vector<double> weighted;
    std::vector<double> deviations;
};
transferred_parameters transfer_parameters(const parameter_lookup& parameters, double target_id,
                                           std::vector<screening_record>& donors);
