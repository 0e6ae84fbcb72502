/*
 * Sweeps the number of nearest catchments and the combination rule together, and picks the best
 * pair once over all targets and once per fold. choose_proximity finds the neighbours a single
 * time, scores each setting under both measures, and feeds the figures to best_setting, which
 * keeps the leader by ranks_before. series_low tells when the sweep may stop. Only summaries
 * survive the sweep, so the outcomes of the settings chosen by the folds are computed again
 * afterwards and stitched together target by target.
 */
#include "ranking/proximity_choice.h"

#include <algorithm>
#include <cmath>

#include "ranking/comparison.h"
#include "ranking/ranking.h"
#include "scoring/fold_scores.h"
#include "scoring/target_folds.h"

namespace {

// A setting of the sweep as a combination of the ranking, for its rule of
// ties: numbered k by k, the rules in their order within each k.
combination_result as_ranked(const subset_score& score, int number) {
    combination_result result;
    result.number = number;
    result.targets = score.targets;
    result.without_donors = score.without_donors;
    result.score = score.score;
    return result;
}

// The best so far of one set of targets: its setting and its figures.
struct best_setting {
    proximity_setting setting;
    combination_result ranked;

    void consider(const proximity_setting& candidate, const combination_result& figures) {
        // Settings are numbered from 1, so number 0 marks that nothing has been taken yet and the
        // first candidate enters whatever its score, even NaN.
        if (ranked.number != 0 && !ranks_before(figures, ranked)) return;
        setting = candidate;
        ranked = figures;
    }
};

// Whether a series (a rule under a measure) reaches a new low at this k.
struct series_low {
    double lowest = 0.0;
    bool any = false;

    bool falls_to(double score) {
        // NaN is no low, and neither is an equal score: 12, 11, 11, 10 gives true, true, false,
        // true.
        const bool lower = !std::isnan(score) && (!any || score < lowest);
        if (lower) {
            lowest = score;
            any = true;
        }
        return lower;
    }
};

}  // namespace

std::string proximity_sweep_name(const proximity_setting& setting) {
    const std::string rule = setting.rule == combination_rule::mean
                                 ? std::string()
                                 : std::string(find_combination_rule(setting.rule)->option_value) + "_";
    return std::string(baseline_names[1]) + "_" + rule + "k" + std::to_string(setting.nearest);
}

proximity_choice choose_proximity(const baseline_inputs& baseline, std::span<const double> latitude,
                                  std::span<const double> longitude, int folds, bool spread_ranks,
                                  const spread_rescaler& to_spread) {
    const parameter_traits traits = make_parameter_traits(*baseline.parameters, baseline.eligible);
    const nearest_catchments nearest = find_nearest_catchments(baseline, latitude, longitude, proximity_sweep_most);
    const int targets = static_cast<int>(baseline.target_rows.size());
    proximity_choice choice;
    // There are no more folds than targets, and fewer than two folds become 0, which switches
    // cross-validation off: 10 folds over 6 targets give 6, over 1 target 0.
    choice.summary.folds = std::min(folds, targets) >= 2 ? std::min(folds, targets) : 0;
    const std::vector<int> fold_of = choice.summary.folds > 0 ? target_folds(targets, choice.summary.folds) : std::vector<int>{};

    const std::span<const combination_rule_row> rules = all_combination_rules();
    std::vector<std::vector<scheme_result>> sweep(rules.size());
    std::vector<std::vector<scheme_result>> other_sweep(rules.size());
    // Two series per rule: index 2r follows the ranking's measure, 2r + 1 the other.
    std::vector<series_low> lows(2 * rules.size());
    best_setting overall;
    std::vector<best_setting> per_fold(static_cast<std::size_t>(choice.summary.folds));
    fold_scratch scratch;
    fold_scores scores;
    for (int k = 1; k <= proximity_sweep_most; ++k) {
        bool falling = false;
        for (std::size_t r = 0; r < rules.size(); ++r) {
            const proximity_setting setting{k, rules[r].code};
            const target_outcomes percent = nearest_donors_outcomes(baseline, nearest, k, setting.rule, traits);
            const target_outcomes spread = to_spread(percent);
            const target_outcomes& ranked = spread_ranks ? spread : percent;
            const std::string name = proximity_sweep_name(setting);
            sweep[r].push_back(scheme_of(name, ranked, {}));
            other_sweep[r].push_back(scheme_of(name, spread_ranks ? percent : spread, {}));
            // falls_to stands left of || so that it runs each time; the other way round, an
            // earlier fall would skip the call and leave this series with an outdated low.
            falling = lows[2 * r].falls_to(sweep[r].back().summary.score) || falling;
            falling = lows[2 * r + 1].falls_to(other_sweep[r].back().summary.score) || falling;

            // With four rules, k = 3 and r = 1 give 2 * 4 + 1 + 1 = 10, so a smaller k has the
            // lower number and wins a tie.
            const int number = (k - 1) * static_cast<int>(rules.size()) + static_cast<int>(r) + 1;
            const combination_summary& summary = sweep[r].back().summary;
            overall.consider(setting, as_ranked({summary.targets, summary.without_donors, summary.score}, number));
            if (choice.summary.folds == 0) continue;
            score_folds(ranked, fold_of, choice.summary.folds, scratch, scores);
            // Each fold keeps its own leader, judged by its training score and not by the score of
            // the fold's own targets.
            for (std::size_t f = 0; f < per_fold.size(); ++f) per_fold[f].consider(setting, as_ranked(scores.training[f], number));
        }
        // The test follows the whole round of rules, so the last k is part of the sweep; a fall at
        // k = 20 brings k = 21 as well.
        if (k >= proximity_sweep_least && !falling) break;
    }
    choice.summary.chosen = overall.setting;
    // The loop above ran k by k; joining the vectors per rule gives the order rule by rule, k
    // ascending, and keeps the two sweeps parallel.
    for (std::size_t r = 0; r < rules.size(); ++r) {
        choice.sweep.insert(choice.sweep.end(), sweep[r].begin(), sweep[r].end());
        choice.other_sweep.insert(choice.other_sweep.end(), other_sweep[r].begin(), other_sweep[r].end());
    }

    // Each target's outcome from its fold's choice, each choice computed once.
    for (const best_setting& fold : per_fold) choice.summary.fold_choices.push_back(fold.setting);
    std::vector<proximity_setting> settings;
    for (const proximity_setting& setting : choice.summary.fold_choices)
        if (std::find(settings.begin(), settings.end(), setting) == settings.end()) settings.push_back(setting);
    // Without folds no setting has been collected, and the choice over all targets serves every
    // target.
    if (settings.empty()) settings.push_back(choice.summary.chosen);
    std::vector<target_outcomes> outcomes;
    // These outcomes stay in percent of the calibrated value even where the ranking measured by
    // the spread.
    for (const proximity_setting& setting : settings)
        outcomes.push_back(nearest_donors_outcomes(baseline, nearest, setting.nearest, setting.rule, traits));
    const std::size_t c = static_cast<std::size_t>(baseline.parameters->value_count());
    choice.percent.clear(static_cast<int>(c));
    for (std::size_t t = 0; t < static_cast<std::size_t>(targets); ++t) {
        const proximity_setting& setting = choice.summary.folds > 0 ? choice.summary.fold_choices[static_cast<std::size_t>(fold_of[t])] : choice.summary.chosen;
        // The search always succeeds, since settings holds each fold's choice, or the overall one
        // when there are no folds.
        const target_outcomes& from =
            outcomes[static_cast<std::size_t>(std::find(settings.begin(), settings.end(), setting) - settings.begin())];
        choice.percent.has_donors.push_back(from.has_donors[t]);
        // Deviations lie target after target, c values each: with c = 4, target 2 takes positions
        // 8 to 11.
        choice.percent.deviations.insert(choice.percent.deviations.end(),
                                         from.deviations.begin() + static_cast<std::ptrdiff_t>(t * c),
                                         from.deviations.begin() + static_cast<std::ptrdiff_t>((t + 1) * c));
    }
    return choice;
}
