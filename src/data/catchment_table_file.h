#pragma once

#include <string>
#include <string_view>

#include "common/catchment_table.h"

// The two catchment tables of a run, input_data/parametry_modelu.txt and
// input_data/nenorm_deskriptory_povodi.txt. One catchment per line: the ID (a
// whole number), then its values, separated by tabs or spaces. Lines of only
// white space are skipped; every data line holds as many fields as the first.
struct catchment_tables {
    catchment_table parameter_table;   // parameter_rows x (parameter_count + 1)
    catchment_table descriptor_table;  // descriptor_rows x (descriptor_count + 1)
};

// Loads both tables, each read and checked whole before its two console lines
// are printed; stops the run at the first fault.
catchment_tables load_catchment_tables();

// One table from its text; file_name names the file in stop messages.
catchment_table parse_catchment_table(std::string_view text, const char* file_name);
