/*
 * Rescales the value columns of a catchment table by one of six formulas. Fitting first gathers
 * per column the statistics that the chosen formula's row asks for; applying then passes each
 * value and its column's statistics to that row's function. Because the two steps are separate, a
 * second table can be measured on the scale of the first, provided its columns stand in the same
 * order.
 */
#include "data/normalisation.h"

#include <cmath>
#include <limits>

#include "common/square.h"

double raw_value(double x, const column_statistics&) { return x; }
double value_by_max(double x, const column_statistics& column) { return x / column.max; }
double value_by_range(double x, const column_statistics& column) { return x / (column.max - column.min); }
// For a column of 2, 4 and 10, the 4 becomes (4 - 2) / 8 = 0.25. Values outside the fitted
// extremes land outside 0 to 1.
double value_min_max(double x, const column_statistics& column) {
    return (x - column.min) / (column.max - column.min);
}
double value_by_sd(double x, const column_statistics& column) { return column.sd == 0.0 ? 0.0 : x / column.sd; }
double value_z_score(double x, const column_statistics& column) {
    return column.sd == 0.0 ? 0.0 : (x - column.mean) / column.sd;
}

namespace {

// The needs entry must cover every statistic the function reads: those not asked for stay 0.0.
const normalisation_row normalisations[] = {
    {normalisation_code::raw, "x", column_needs::nothing, raw_value},
    {normalisation_code::by_max, "x / max", column_needs::extremes, value_by_max},
    {normalisation_code::by_range, "x / (max - min)", column_needs::extremes, value_by_range},
    {normalisation_code::min_max, "(x - min) / (max - min)", column_needs::extremes, value_min_max},
    {normalisation_code::by_sd, "x / sd", column_needs::moments, value_by_sd},
    {normalisation_code::z_score, "(x - prumer) / sd", column_needs::moments, value_z_score},
};

// NaN fails both comparisons and is skipped. The tests are independent, so the first number sets
// both extremes.
void find_extremes(const catchment_table& table, int column, column_statistics& stats) {
    stats.max = -std::numeric_limits<double>::infinity();
    stats.min = std::numeric_limits<double>::infinity();
    for (int r = 0; r < table.rows; ++r) {
        const double x = table.row(r)[column];
        if (x > stats.max) stats.max = x;
        if (x < stats.min) stats.min = x;
    }
}

// Unlike the extremes, one NaN here makes both statistics NaN, and with them the whole normalised
// column. Values 2, 4 and 6 give mean 4 and sd sqrt(8 / 3), about 1.63.
void find_mean_and_sd(const catchment_table& table, int column, column_statistics& stats) {
    const double rows = table.rows;
    double sum = 0.0;
    for (int r = 0; r < table.rows; ++r) sum += table.row(r)[column];
    // The zero test also keeps a table without rows from computing 0 / 0.
    stats.mean = sum == 0.0 ? 0.0 : sum / rows;
    double squared_deviations = 0.0;
    for (int r = 0; r < table.rows; ++r) squared_deviations += square(table.row(r)[column] - stats.mean);
    stats.sd = squared_deviations == 0.0 ? 0.0 : std::pow(squared_deviations / rows, 0.5);
}

}  // namespace

const normalisation_row* find_normalisation(normalisation_code code) { return row_of(normalisations, code); }

descriptor_normalisation fit_normalisation(const catchment_table& descriptor_table, normalisation_code code) {
    descriptor_normalisation normalisation;
    normalisation.method = find_normalisation(code);
    normalisation.columns.resize(static_cast<std::size_t>(descriptor_table.width));
    for (int column = 1; column < descriptor_table.width; ++column) {
        column_statistics& stats = normalisation.columns[static_cast<std::size_t>(column)];
        if (normalisation.method->needs == column_needs::extremes) find_extremes(descriptor_table, column, stats);
        if (normalisation.method->needs == column_needs::moments) find_mean_and_sd(descriptor_table, column, stats);
    }
    return normalisation;
}

catchment_table apply_normalisation(const descriptor_normalisation& normalisation, const catchment_table& table) {
    catchment_table normalised_table(table.rows, table.width);
    for (int r = 0; r < table.rows; ++r) normalised_table.row(r)[0] = table.id(r);
    for (int column = 1; column < table.width; ++column) {
        // Statistics are matched by column index, so the table must not be wider than the fitted
        // one.
        const column_statistics& stats = normalisation.columns[static_cast<std::size_t>(column)];
        for (int r = 0; r < table.rows; ++r)
            normalised_table.row(r)[column] = normalisation.method->value(table.row(r)[column], stats);
    }
    return normalised_table;
}

catchment_table normalise_descriptors(const catchment_table& descriptor_table, normalisation_code code) {
    return apply_normalisation(fit_normalisation(descriptor_table, code), descriptor_table);
}
