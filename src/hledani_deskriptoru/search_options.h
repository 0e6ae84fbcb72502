#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/option_table.h"
#include "common/transfer_scheme.h"
#include "hledani_deskriptoru/scheme_grid.h"
#include "scoring/bootstrap.h"
#include "vocabulary/codes.h"

// The command line of hledani_deskriptoru.
enum class search_mode { none, all, forward, detail };

struct search_options {
    search_mode mode = search_mode::none;
    int size = 0;              // --vsechny N
    int max_size = 0;          // --postupne --max N; 0: no limit
    column_list pool;          // --deskriptory, numbers or names; empty: every descriptor column
    int slice = 0;             // --cast I/K: I (0 without a slice)
    int slices = 0;            //             K
    int merge_parts = 0;       // --sloucit K (0: no merge)
    int keep_best = 0;         // --nejlepsich M (0: not given)
    int folds = 0;             // --krizove K (0: no cross-validation)
    std::string method_tag;    // "MD" or "CE"; empty: the method of settings_clus.txt
    column_list detail;        // --detail SEZNAM: the set's columns, numbers or names
    // --srovnani, implied by --souradnice, --prevzorkovani and --jistota: the
    // baselines and the bootstrap, as vyhodnoceni_kombinaci gives them.
    bool comparison = false;
    std::optional<column_list> coordinates;  // --souradnice: spatial proximity too
    // --poloha: location as a candidate member (data/location_member.h), with
    // --vsechny and --postupne; needs --souradnice.
    bool location = false;
    // --nejblizsich K, --slouceni PRAVIDLO: the scheme every set is
    // transferred by (the default: vyber_donoru's).
    transfer_scheme scheme;
    // --schemata [VYBER]: every set under every scheme of the grid, with
    // --vsechny and --postupne (hledani_deskriptoru/scheme_grid.h).
    std::optional<scheme_grid> schemata;
    int resamples = default_resamples;       // --prevzorkovani
    int proximity_donors = 0;                // --blizkost-k; 0: max_darcu or 5
    double certainty = 0.0;  // --postupne --jistota P: a step must beat the one before in this share; 0: no rule
    deviation_kind deviations = deviation_kind::percent;  // --odchylka
    // Any of the five options above was given: the pages then warn about the
    // calibrated parameters, as the evaluation's page does.
    bool comparison_options_given = false;
    std::string working_folder = ".";
    std::string report_tag;              // --znacka: at the end of the folder's name; empty: none
    std::vector<std::string> arguments;  // as given, for the record
    bool help = false;
    bool version = false;
};

// Its options, for the parser, --help and the man page.
extern const option_table<search_options> search_option_table;

// Parses and cross-checks the options; stops (without the pause) on any fault.
search_options parse_search_options(const std::vector<std::string>& arguments);
