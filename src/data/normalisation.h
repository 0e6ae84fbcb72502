#pragma once

#include <vector>

#include "common/catchment_table.h"
#include "vocabulary/codes.h"

// The statistics of one raw descriptor column that a normalisation needs.
// max and min are the column's true extremes over its non-NaN values (the
// searches start from the infinities, so a column wholly above 100000, as
// area and perimeter are, or wholly below 0 still gets them); mean and sd are
// the mean and the population standard deviation.
struct column_statistics {
    double max = 0.0;
    double min = 0.0;
    double mean = 0.0;
    double sd = 0.0;
};

// The normalised value of x, one function per normalisation code (the table
// below names them). Divisions by a zero max or range are
// not guarded: they give the IEEE quotient.
double raw_value(double x, const column_statistics& column);       // 1  x
double value_by_max(double x, const column_statistics& column);    // 2  x / max
double value_by_range(double x, const column_statistics& column);  // 3  x / (max - min)
double value_min_max(double x, const column_statistics& column);   // 4  (x - min) / (max - min)
double value_by_sd(double x, const column_statistics& column);     // 5  x / sd, 0.0 when sd is 0.0
double value_z_score(double x, const column_statistics& column);   // 6  (x - mean) / sd, 0.0 when sd is 0.0

// The table of normalisations: per code, a name, which statistics of the
// column the value needs, and the function. A new normalisation is its
// function above and its row in normalisation.cpp.
enum class column_needs { nothing, extremes, moments };
struct normalisation_row {
    normalisation_code code;
    const char* name;
    column_needs needs;
    double (*value)(double x, const column_statistics& column);
};
const normalisation_row* find_normalisation(normalisation_code code);

// A normalisation fitted to a table of raw descriptors: the code and the
// statistics of every column (index 0, the ID column, unused).
struct descriptor_normalisation {
    const normalisation_row* method = nullptr;
    std::vector<column_statistics> columns;
};
descriptor_normalisation fit_normalisation(const catchment_table& descriptor_table, normalisation_code code);

// The table's rows rescaled by a fitted normalisation; IDs and row order stay.
// Applied to the table it was fitted to, or to other catchments that must be
// measured on the same scale.
catchment_table apply_normalisation(const descriptor_normalisation& normalisation, const catchment_table& table);

// Both at once: the table rescaled by the statistics of its own columns.
catchment_table normalise_descriptors(const catchment_table& descriptor_table, normalisation_code code);
