/*
 * Estimates a target's parameters from its donors and sets them against the target's own. The
 * lookup is built once from the table; each transfer then averages the donors' rows found through
 * it, compares the result with the target's row and formats both as text. The donor list is
 * changed in place where a distance is 0.
 */
#include "transfer/weighted_parameters.h"

#include "common/number_format.h"

parameter_lookup make_parameter_lookup(const catchment_table& parameter_table) {
    parameter_lookup lookup;
    // Only the address is kept, so the table must outlive the lookup.
    lookup.parameter_table = &parameter_table;
    lookup.row_of_id.reserve(static_cast<std::size_t>(parameter_table.rows) * 2);
    // emplace would keep the first row of a repeated ID.
    for (int r = 0; r < parameter_table.rows; ++r) lookup.row_of_id.emplace(parameter_table.id(r), r);
    return lookup;
}

namespace {

std::vector<double> weighted_mean(const parameter_lookup& parameters, double target_id,
                                  std::vector<screening_record>& donor_list) {
    const int c = parameters.parameter_table->value_count();
    std::vector<const double*> donor_parameters;
    donor_parameters.reserve(donor_list.size());
    // Each donor is looked up once, before the loop over parameters; at() throws for an ID without
    // a row.
    for (const screening_record& donor : donor_list) donor_parameters.push_back(parameters.row(donor.id).data());

    std::vector<double> weighted_parameters(static_cast<std::size_t>(c) + 1);
    weighted_parameters[0] = target_id;
    for (int h = 1; h <= c; ++h) {
        double weights = 0.0;
        double weighted_values = 0.0;
        for (std::size_t i = 0; i < donor_list.size(); ++i) {
            double& d = donor_list[i].distance;
            // Written through the reference, so the later parameters already see 1e-12. The weight
            // of 1e12 lets this donor outweigh donors at ordinary distances.
            if (d == 0) d = 1e-12;
            const double weight = 1 / d;
            weighted_values += weight * donor_parameters[i][h];
            weights += weight;
        }
        // Distances 1 and 3 with values 10 and 20: weights 1 and 1/3, mean 16.667 / 1.333 = 12.5.
        weighted_parameters[h] = weighted_values / weights;
    }
    return weighted_parameters;
}

void append_values(std::string& text, const double* values, int count) {
    for (int h = 0; h < count; ++h) {
        append_fixed(text, values[h], 4);
        text += '\t';
    }
}

}  // namespace

transfer_texts transfer_parameters(const parameter_lookup& parameters, double target_id,
                                   std::vector<screening_record>& donor_list) {
    const int c = parameters.parameter_table->value_count();
    const std::vector<double> weighted_parameters = weighted_mean(parameters, target_id, donor_list);
    const double* own_parameters = parameters.row(target_id).data();

    transfer_texts texts;
    std::string& file = texts.weighted_parameters_file;
    file = "optimalni hodnoty parametru modelu pro toto nepozorovane povodi\n";
    append_values(file, own_parameters + 1, c);
    file += "\nhodnoty parametru modelu vypoctene jako vazeny prumer pro toto nepozorovane povodi\n";
    append_values(file, weighted_parameters.data() + 1, c);
    file += '\n';

    std::vector<double> deviation_row(static_cast<std::size_t>(c) + 1);
    deviation_row[0] = target_id;
    for (int h = 1; h <= c; ++h) {
        // Weighted 5 against own 4 gives 25. An own value of 0 gives infinity, or NaN when the
        // weighted value is 0 too.
        double deviation = weighted_parameters[h] / own_parameters[h] * 100.0 - 100.0;
        if (deviation < 0) deviation = -deviation;
        deviation_row[h] = deviation;
    }
    // Unlike the blocks above, this row starts at index 0, so the target's ID leads the line.
    append_values(texts.deviation_line, deviation_row.data(), c + 1);
    texts.deviation_line += '\n';
    return texts;
}
