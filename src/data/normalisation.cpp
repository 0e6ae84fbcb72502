#include "data/normalisation.h"

#include <cmath>
#include <limits>

#include "common/square.h"

namespace {

struct column_statistics {
    double max = 0.0;
    double min = 0.0;
    double mean = 0.0;
    double sd = 0.0;
};

// The searches start from the infinities, so a column wholly above 100000
// (area, perimeter) or wholly below 0 still gets its true extremes.
void find_extremes(const catchment_table& table, int column, column_statistics& stats) {
    stats.max = -std::numeric_limits<double>::infinity();
    stats.min = std::numeric_limits<double>::infinity();
    for (int r = 0; r < table.rows; ++r) {
        const double x = table.row(r)[column];
        if (x > stats.max) stats.max = x;
        if (x < stats.min) stats.min = x;
    }
}

void find_mean_and_sd(const catchment_table& table, int column, column_statistics& stats) {
    const double rows = table.rows;
    double sum = 0.0;
    for (int r = 0; r < table.rows; ++r) sum += table.row(r)[column];
    stats.mean = sum == 0.0 ? 0.0 : sum / rows;
    double squared_deviations = 0.0;
    for (int r = 0; r < table.rows; ++r) squared_deviations += square(table.row(r)[column] - stats.mean);
    stats.sd = squared_deviations == 0.0 ? 0.0 : std::pow(squared_deviations / rows, 0.5);
}

double normalised_value(int normalisation, double x, const column_statistics& stats) {
    switch (normalisation) {
        case 2: return x / stats.max;
        case 3: return x / (stats.max - stats.min);
        case 4: return (x - stats.min) / (stats.max - stats.min);
        case 5: return stats.sd == 0.0 ? 0.0 : x / stats.sd;
        case 6: return stats.sd == 0.0 ? 0.0 : (x - stats.mean) / stats.sd;
        default: return x;
    }
}

}  // namespace

catchment_table normalise_descriptors(const catchment_table& descriptor_table, int normalisation) {
    catchment_table normalised_table(descriptor_table.rows, descriptor_table.width);
    for (int r = 0; r < descriptor_table.rows; ++r) normalised_table.row(r)[0] = descriptor_table.id(r);
    for (int column = 1; column < descriptor_table.width; ++column) {
        column_statistics stats;
        if (normalisation >= 2 && normalisation <= 4) find_extremes(descriptor_table, column, stats);
        if (normalisation == 5 || normalisation == 6) find_mean_and_sd(descriptor_table, column, stats);
        for (int r = 0; r < descriptor_table.rows; ++r)
            normalised_table.row(r)[column] = normalised_value(normalisation, descriptor_table.row(r)[column], stats);
    }
    return normalised_table;
}
