#pragma once

#include "common/catchment_table.h"

// Rescales every descriptor column of the table by the method of the
// normalisation code (1..6); IDs and row order stay. With x a raw value:
//   1 x                        4 (x - min) / (max - min)
//   2 x / max                  5 x / sd           (0.0 when sd is 0.0)
//   3 x / (max - min)          6 (x - mean) / sd  (0.0 when sd is 0.0)
// max and min are the column's true extremes over its non-NaN values; sd is
// the population standard deviation. Divisions by a zero max or range are not
// guarded: they store the IEEE quotient.
catchment_table normalise_descriptors(const catchment_table& descriptor_table, int normalisation);
