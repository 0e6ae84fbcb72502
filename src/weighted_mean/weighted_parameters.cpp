/*
 * Carries parameters over from donors to a target. An index from catchment ID to table row finds
 * each donor's row, the rows are averaged with weights 1/distance, and the means are set against
 * the target's own row in percent. The overload that takes the lookup only gathers row pointers;
 * the one that takes the pointers does the sums. The lookup holds a pointer to the table, not a
 * copy, so the table must outlive it.
 */
#include "weighted_mean/weighted_parameters.h"

parameter_lookup make_parameter_lookup(const catchment_table& parameter_table) {
    parameter_lookup lookup;
    lookup.parameter_table = &parameter_table;
    lookup.row_of_id.reserve(static_cast<std::size_t>(parameter_table.rows) * 2);
    // emplace leaves an existing entry alone, so with a repeated ID the first row would stay.
    for (int r = 0; r < parameter_table.rows; ++r) lookup.row_of_id.emplace(parameter_table.id(r), r);
    return lookup;
}

void weighted_mean(const parameter_lookup& parameters, std::vector<screening_record>& donors,
                   std::vector<double>& weighted) {
    // The donors' parameters, looked up once; a few donors live on the stack.
    constexpr std::size_t on_stack = 32;
    const double* stack_rows[on_stack];
    std::vector<const double*> heap_rows;
    const double** donor_parameters = stack_rows;
    if (donors.size() > on_stack) {
        heap_rows.resize(donors.size());
        donor_parameters = heap_rows.data();
    }
    // An ID that is not in the table makes at() throw std::out_of_range.
    for (std::size_t i = 0; i < donors.size(); ++i) donor_parameters[i] = parameters.row(donors[i].id).data();
    weighted_mean(parameters.parameter_count(), donor_parameters, donors, weighted);
}

void weighted_mean(int c, const double* const* donor_parameters, std::vector<screening_record>& donors,
                   std::vector<double>& weighted) {
    // The weights 1/d_i, each formed once: the same quotient whichever
    // parameter it weights. A few donors live on the stack.
    constexpr std::size_t on_stack = 32;
    double stack_weights[on_stack];
    std::vector<double> heap_weights;
    double* donor_weights = stack_weights;
    if (donors.size() > on_stack) {
        heap_weights.resize(donors.size());
        donor_weights = heap_weights.data();
    }
    for (std::size_t i = 0; i < donors.size(); ++i) donor_weights[i] = inverse_distance_weight(donors[i]);
    weighted.resize(static_cast<std::size_t>(c));
    for (int h = 1; h <= c; ++h) {
        double weights = 0.0;
        double weighted_values = 0.0;
        for (std::size_t i = 0; i < donors.size(); ++i) {
            // Index 0 of a donor's row is its ID, so h from 1 reads parameters. Donors at
            // distances 1 and 4 with values 10 and 20 give (1 * 10 + 0.25 * 20) / 1.25 = 12.
            weighted_values += donor_weights[i] * donor_parameters[i][h];
            weights += donor_weights[i];
        }
        weighted[static_cast<std::size_t>(h) - 1] = weighted_values / weights;
    }
}

void parameter_deviations(std::span<const double> weighted, std::span<const double> own,
                          std::vector<double>& deviations) {
    deviations.resize(weighted.size());
    for (std::size_t h = 0; h < weighted.size(); ++h) {
        // 12 against an own value of 10 gives 20; 12 against 15 gives -20, turned to 20 below. An
        // own value of 0 gives infinity, or NaN where the weighted one is 0 too.
        double deviation = weighted[h] / own[h] * 100.0 - 100.0;
        if (deviation < 0) deviation = -deviation;
        deviations[h] = deviation;
    }
}

transferred_parameters transfer_parameters(const parameter_lookup& parameters, double target_id,
                                           std::vector<screening_record>& donors) {
    transferred_parameters result;
    weighted_mean(parameters, donors, result.weighted);
    // subspan(1) drops the ID, so that own[h] and weighted[h] are the same parameter.
    parameter_deviations(result.weighted, parameters.row(target_id).subspan(1), result.deviations);
    return result;
}
