#pragma once

#include <string>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "data/descriptor_combinations.h"
#include "data/donor_rules.h"
#include "engine/donor_pool.h"

// The stages with which every tool takes in its working folder, in the order
// of a run, each printing its console lines (through console_write) and
// stopping the run at its first fault.

// The tools with options work in the folder of --pracovni-slozka: the process
// changes into it, so that every path is the same as in the current folder.
void enter_working_folder(const std::string& folder);

// settings/settings_clus.txt: read, reported, then checked.
run_settings take_run_settings();

// The two catchment tables, each read and checked whole before its two lines.
struct catchment_tables {
    catchment_table parameter_table;   // parameter_rows x (parameter_count + 1)
    catchment_table descriptor_table;  // descriptor_rows x (descriptor_count + 1)
};
catchment_tables take_catchment_tables();

// The cross-check of the two tables: its line, the error log, then the gate.
void take_cross_check(const catchment_tables& tables);

// The donor rules (settings/settings_darci.txt and the efficiency table, both
// optional), read and checked after the cross-check, then their lines; per
// row of the descriptor table, whose rows the engine takes.
donor_rules take_donor_rules(const catchment_tables& tables);

// The first stages of every tool that computes donors, written once in the
// order of a run: the run settings (and the tool's own check of them right
// after the report, where it has one), the two tables, their cross-check and
// the donor rules, into run.settings and run.rules. The warnings about the
// data come after, once a tool has read every table it reads.
using settings_check = void (*)(const run_settings&);
catchment_tables take_gauged_folder(run_context& run, settings_check check = nullptr);

// The warnings about the data of the tables read (and of the ungauged table,
// where the tool reads one) on the error stream, once the tables are read:
// never a stop.
void take_data_warnings(const catchment_tables& tables, const donor_rules& rules,
                        const catchment_table* ungauged = nullptr);

// settings/settings_deskriptory.txt: read, its line, then checked.
descriptor_settings take_descriptor_settings();
