#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/transfer_scheme.h"
#include "data/donor_rules.h"
#include "ranking/mapped_targets.h"
#include "scoring/bootstrap.h"
#include "scoring/combination_score.h"
#include "scoring/parameter_spread.h"
#include "scoring/verdict.h"
#include "vocabulary/codes.h"
#include "weighted_mean/weighted_parameters.h"

// The leave-one-out result of one descriptor combination.
struct combination_result {
    int number = 0;             // position in the combination list, from 1
    std::vector<int> columns;   // its descriptor columns
    // Where a search weighs schemes (or applies one of its own): the scheme the
    // figures are of, and its place in the search's grid, which breaks ties
    // of the rank order after the number. No scheme: vyber_donoru's, unnamed.
    std::optional<transfer_scheme> scheme;
    int scheme_index = 0;
    int targets = 0;            // distinct target IDs in its deviation file that the scores count
    int without_donors = 0;     // of them, those whose latest donor count is 0
    double share_with_donors = 0.0;  // of the targets; NaN without targets
    double score = 0.0;         // see scoring/combination_score.h; NaN without targets
    std::vector<deviation_summary> parameters;  // one per model parameter
    // With the comparison, for the best few: the bootstrap's interval of the
    // score, and the share of resamples in which rank 1 scores lower (NaN for
    // rank 1 and for targets other than rank 1's). NaN otherwise.
    score_interval interval{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    double share_first_lower = std::numeric_limits<double>::quiet_NaN();
    // Per baseline of the comparison (in its order), the share of resamples
    // in which this combination scores lower than the baseline; empty where
    // its targets are not rank 1's or it is not among the best few.
    std::vector<double> shares_below_baselines;
};

// A reference scheme, or the best combination, scored over the best
// combination's targets, with the bootstrap's interval of its score.
struct scheme_result {
    std::string name;  // "regionalni_median", "prostorova_blizkost", ..., or the combination's number
    combination_summary summary;
    score_interval interval;
    // Of the best combination against this scheme (scoring/verdict.h); NaN,
    // not shown, for the best combination itself and for schemes not resampled.
    paired_verdict verdict{std::numeric_limits<double>::quiet_NaN(), verdict_state::not_shown};
};

// Spatial proximity at its cross-validated k and combination rule
// (ranking/proximity_choice.h): a setting, and how it was chosen.
struct proximity_setting {
    int nearest = 1;
    combination_rule rule = combination_rule::mean;

    bool operator==(const proximity_setting&) const = default;
};
struct proximity_summary {
    int folds = 0;                                // below 2: chosen over every target
    proximity_setting chosen;                     // over every target: the one to apply
    std::vector<proximity_setting> fold_choices;  // per fold, over the other folds' targets
};

// The comparison of --srovnani.
struct run_comparison {
    int resamples = 0;
    int best_combination = 0;            // its number
    // How the console and the page name it: empty for "c. <number>"; a
    // forward selection's last set by its descriptors, since its number among
    // the sets of its size tells nothing.
    std::string best_label;
    // Where the combinations name their schemes: the best combination's, as
    // the console names it after its number ("c. 38 / k12 median").
    std::string best_scheme;
    std::vector<scheme_result> schemes;  // the best combination, the regional median, [spatial proximity, with k donors]
    int proximity_donors = 0;            // k of spatial proximity with k donors; 0 without coordinates
    // The same schemes under the other deviation measure than the ranking's.
    deviation_kind other_kind = deviation_kind::spread;
    std::vector<scheme_result> other_schemes;
    // With coordinates: how spatial proximity at its best was chosen, and its
    // sweep, every combination rule at k = 1, 2, ... (ranking/
    // proximity_choice.h), under the ranking's measure and the other, not
    // resampled (empty without coordinates).
    std::optional<proximity_summary> proximity;
    std::vector<scheme_result> sweep;
    std::vector<scheme_result> other_sweep;
    // The transfer to apply, as the command prenos_parametru takes
    // (ranking/recommendation.h); empty where none is given.
    std::string recommendation;
};

// The whole evaluation of a working folder for one method.
struct run_evaluation {
    std::string method_tag;  // "MD" or "CE"
    int parameter_count = 0;  // 0 when no combination has a deviation file
    std::vector<combination_result> combinations;  // in combination order
    // The combinations name their schemes (a search over schemes, or with one
    // of its own): the ranking and the console gain a column `schema`.
    bool names_schemes = false;
    long long deviation_lines_passed_over = 0;
    long long donor_lines_passed_over = 0;
    deviation_kind deviations = deviation_kind::percent;
    std::optional<run_comparison> comparison;
    std::optional<mapped_targets> mapped;  // with the comparison, where the coordinates are given
    // How the calibrated parameters lie (one per parameter, when the parameter
    // table was at hand), and whether the page warns about them.
    std::vector<parameter_spread> spreads;
    bool warnings_on_page = false;
    donor_rules rules;  // the rules the targets were scored under
    // The names of the descriptor and parameter columns where the tables give
    // them (data/column_names); empty, the reports number the columns.
    column_names descriptor_names;
    column_names parameter_names;
};

// With --odchylka rozpeti: the deviations of the files taken to percent of
// each parameter's spread (scoring/parameter_spread.h), by each target's
// calibrated value.
struct deviation_rescaling {
    parameter_lookup calibrated;
    std::vector<parameter_spread> spreads;
};

// One combination's targets, in the order in which their IDs first appear in
// its files (vyhodnoceni_kombinaci) or in the table (the search).
struct combination_targets {
    std::vector<double> ids;
    target_outcomes outcomes;
};
