#pragma once

#include <string>
#include <vector>

#include "data/column_names.h"
#include "data/location_member.h"
#include "hledani_deskriptoru/combination_search.h"
#include "hledani_deskriptoru/search_options.h"
#include "ranking/gauged_catchments.h"
#include "scoring/parameter_spread.h"
#include "vocabulary/codes.h"

// What every mode of the search works with, read once from the working
// folder and the options, and passed on read only: the tables the engine
// evaluates sets over, and what the comparison, the files and the console
// take of them.
struct search_settings {
    search_options options;
    search_context context;
    // The calibrated parameters (the lookup of context.run points into them),
    // per row of them the donor rules and, with --souradnice, the coordinates.
    gauged_catchments gauged;
    std::vector<parameter_spread> spreads;  // of each parameter, over the catchments that may be donors
    catchment_table normalised_table;
    // With --poloha or a --detail set with location: every catchment's.
    catchment_locations locations;
    std::vector<int> pool;
    std::vector<int> detail;          // the members of --detail: descriptors ascending, location last
    column_names descriptor_names;    // where the descriptor table names its columns
    normalisation_code normalisation{};
    const method_row* method = nullptr;
    std::string folder;  // output_data/hledani_<tag>, made
    int workers = 1;
    int proximity_donors = 0;  // k of spatial proximity with k donors

    // The context points into the settings: they stay where they were read.
    search_settings() = default;
    search_settings(const search_settings&) = delete;
    search_settings& operator=(const search_settings&) = delete;
};

// Takes the stages of the working folder (the current folder, entered by
// entry/run_tool) that the search shares with vyber_donoru, in their order
// (the combination size and list come from the options instead), then the
// search's own columns; makes the results folder. Stops on any fault.
void read_search_settings(const search_options& options, int workers, search_settings& settings);

// The targets a search scores, which its console counts: those the donor
// rules leave out of scores get no pass.
int scored_targets(const search_settings& settings);

// The pool's members as the descriptors' weight counts them: with --poloha
// each weight of location after the descriptors.
std::vector<int> summary_members(const search_settings& settings);

// The pool on the console: its descriptors, and with --poloha location at
// each weight.
std::string pool_label(const search_settings& settings);

// The console's line of the schemes after the search's first line: the grid of
// --schemata, or the one scheme of --nejblizsich and --slouceni; "" for
// vyber_donoru's scheme alone.
std::string schemes_line(const search_settings& settings);
