#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/catchment_table.h"
#include "data/data_warnings.h"

// The donor rules: which gauged catchments may give their parameters, which
// leave-one-out targets count in a score, and how many donors a target keeps.
// They rest on the calibration efficiency (NSE or KGE) of every gauged
// catchment: where the model fits a catchment's discharge badly, its
// calibrated parameters are neither worth transferring nor a truth to
// compare a transfer with.

// settings/settings_darci.txt: three values separated by any white space;
// what follows the third is not read. The defaults apply no rule.
struct donor_rule_settings {
    double min_donor_efficiency = -std::numeric_limits<double>::infinity();   // min_ucinnost_darce
    double min_target_efficiency = -std::numeric_limits<double>::infinity();  // min_ucinnost_cile
    int max_donors = 0;  // max_darcu: a target keeps at most this many donors; 0: every one

    // A threshold is set: without one, no rule looks at the efficiencies.
    bool needs_efficiency() const {
        const double none = -std::numeric_limits<double>::infinity();
        return min_donor_efficiency != none || min_target_efficiency != none;
    }
};

// Stops at the first value that is missing or not valid, naming its line and
// quoting it: a threshold must be a real that is not NaN (-inf: no
// threshold), max_darcu a whole number from 0.
donor_rule_settings parse_donor_rule_settings(std::string_view text);

// The rules over the rows of one gauged table, the one whose rows the tool
// takes as its catchments (the descriptor table, in the tools that measure
// distances). Plain data, so every stage can take what it needs.
struct donor_rules {
    bool in_use = false;             // settings_darci.txt was given; otherwise no rule applies
    donor_rule_settings settings;    // the defaults when not in use
    std::vector<double> efficiency;  // per row; empty without the efficiency table
    // Per row, when in use: a possible donor (efficiency >= min_ucinnost_darce;
    // a NaN never is), and a target that counts in scores (efficiency >=
    // min_ucinnost_cile). Empty when not in use: every row is both.
    std::vector<char> eligible;
    std::vector<char> scored;
    table_codes efficiency_codes;  // the efficiency table's values that look like missing-data codes
    // In use with both thresholds -inf: the efficiency table is neither
    // needed nor read, and only max_darcu applies.
    bool efficiency_unread = false;

    bool is_eligible(int row) const { return eligible.empty() || eligible[static_cast<std::size_t>(row)] != 0; }
    bool is_scored(int row) const { return scored.empty() || scored[static_cast<std::size_t>(row)] != 0; }
    int ineligible_count() const;
    int unscored_count() const;
};

// The efficiency of each row of `rows`, from the text of
// input_data/ucinnost_kalibrace.txt, a catchment table with one value per
// row. Stops for another number of values, an ID listed twice, and an ID of
// the parameter table that the table lacks (the first in the parameter
// table's order); IDs that are not gauged are allowed and not used. The
// table's values that look like missing-data codes go to `codes` when given.
std::vector<double> efficiency_of_rows(std::string_view text, const catchment_table& parameter_table,
                                       const catchment_table& rows, table_codes* codes = nullptr);

// The rules from their settings (null: no settings file) and the rows' efficiencies.
donor_rules make_donor_rules(const donor_rule_settings* settings, std::vector<double> efficiency);

// Whether the working folder holds settings/settings_darci.txt.
bool donor_rules_given();

// Both inputs, each optional, read from the working folder and checked: the
// settings file without the efficiency table stops, unless both its
// thresholds are -inf, when the table is not read at all; the table alone is
// read, checked and kept, and applies no rule. The table's faults stop too:
// an ID twice, a gauged catchment missing (all of them in one stop), an
// efficiency above 1.
donor_rules read_donor_rules(const catchment_table& parameter_table, const catchment_table& rows);
