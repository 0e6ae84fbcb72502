#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "hledani_deskriptoru/descriptor_summary.h"

// The weight of the descriptors as a search presents it.

// output_data/hledani_<tag>/deskriptory_<N>.txt: a tab-separated header line,
// then the row of every combination ("vse" in the first column) and one row
// per descriptor of the pool. keep_best names the column of the best kept.
// Where the descriptor table names its columns, a column "nazev" beside the
// first holds the names ("vse" in the row of every combination).
std::string descriptor_weight_file_text(const std::vector<descriptor_weight>& rows, int keep_best,
                                        const column_names& names);

// The section of the search's page: the distribution of the scores and, as
// charts, the share of the best 1 % and of the best kept that contain each
// descriptor (the descriptors with the greatest share, at most 30 bars),
// each by its name where the table gives it.
std::string descriptor_weight_section(const std::vector<descriptor_weight>& rows, int size, int keep_best,
                                      const column_names& names);
