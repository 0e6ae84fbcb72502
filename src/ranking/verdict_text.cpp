/*
 * Puts the outcome of a comparison into console text: the rival measure's scores, how the
 * proximity setting was chosen, one verdict line per scheme after the first, and a closing
 * recommendation. verdict_lines assembles it all and calls the other functions for the parts. The
 * comparison keeps two scheme lists, one for the ranking's measure and one for the other;
 * schemes_under maps a fixed measure to the right list, so percent comes before spread whichever
 * one ranks. Entry 0 of a list is the best combination, and the later entries are what it is
 * weighed against.
 */
#include "ranking/verdict_text.h"

#include <algorithm>

#include "common/printf_text.h"
#include "ranking/comparison.h"
#include "ranking/report_text.h"

namespace {

// The order matters: verdict_lines puts a space before percent and a comma before spread, so
// percent has to come first.
constexpr deviation_kind both_measures[] = {deviation_kind::percent, deviation_kind::spread};

// The share is the part of the resamples behind the verdict word, written with four decimals, or
// as "nan" where it is NaN.
std::string scheme_verdict_text(const scheme_result& scheme) {
    return statistic_text(scheme.verdict.share) + ' ' + verdict_word(scheme.verdict.state);
}

// Takes other_schemes directly, since the ranking's own measure has its table elsewhere. The
// header row is laid out with the data rows, so a column is never narrower than its title.
std::string other_measure_table(const run_comparison& comparison) {
    std::string text = printf_text("tataz schemata se skore v %s:\n", find_deviation_kind(comparison.other_kind)->unit);
    std::vector<std::vector<std::string>> rows{{"schema", "skore", "skore p05", "skore p95"}};
    for (const scheme_result& scheme : comparison.other_schemes)
        rows.push_back({scheme_label(scheme, comparison), statistic_text(scheme.summary.score),
                        statistic_text(scheme.interval.p05), statistic_text(scheme.interval.p95)});
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    for (const auto& row : rows) {
        // The name column is padded on the right and the number columns on the left, so the
        // decimals line up: in a column of width 9, "0.1234" gets three spaces before it, after
        // the two that separate columns.
        std::string line = row[0] + std::string(widths[0] - row[0].size(), ' ');
        for (std::size_t i = 1; i < row.size(); ++i) line += "  " + std::string(widths[i] - row[i].size(), ' ') + row[i];
        text += line + '\n';
    }
    return text;
}

// The rule must be one that find_combination_rule knows, because its result is used without a null
// check.
std::string setting_text(const proximity_setting& setting) {
    return std::to_string(setting.nearest) + ' ' + find_combination_rule(setting.rule)->option_value;
}

}  // namespace

std::string proximity_choice_text(const run_comparison& comparison) {
    if (!comparison.proximity) return "";
    const proximity_summary& proximity = *comparison.proximity;
    // The sweep is taken to hold one entry for each k under each rule, so dividing by the number
    // of rules gives the largest k. With 2 rules, 40 entries mean that k ran from 1 to 20.
    const std::size_t largest = comparison.sweep.size() / all_combination_rules().size();
    std::string text = printf_text(
        "prostorova blizkost krizova: pocet nejblizsich povodi k (1 az %zu) a slouceni parametru vybrane ", largest);
    // Zero folds means that there were too few targets to cross-validate, so the one setting
    // chosen on all targets is the whole answer. Otherwise the choice of each fold is listed
    // first.
    if (proximity.folds == 0) return text + "na vsech cilech (pro krizovou validaci je cilu malo): " + setting_text(proximity.chosen);
    text += printf_text("v kazde z %d skupin cilu na cilech ostatnich skupin (", proximity.folds);
    for (std::size_t f = 0; f < proximity.fold_choices.size(); ++f)
        text += (f == 0 ? "" : ", ") + setting_text(proximity.fold_choices[f]);
    return text + "); na vsech cilech " + setting_text(proximity.chosen);
}

// The const array is visible to other sources because the included header declares it extern;
// without that declaration const would keep it local. It is joined on as plain text and not used
// as a format, so its percent signs stay single.
const char measure_advice[] =
    "rozhoduje odchylka v % rozpeti: procentni odchylky parametru blizkych 0 nebo menicich znamenko jsou "
    "obrovske, odchylka v % rozpeti je srovnatelna mezi parametry";

// Returns a reference into the comparison, which must outlive its use. If other_kind is spread,
// asking for spread gives other_schemes and asking for percent gives schemes.
const std::vector<scheme_result>& schemes_under(const run_comparison& comparison, deviation_kind kind) {
    return kind == comparison.other_kind ? comparison.other_schemes : comparison.schemes;
}

std::vector<std::string> baselines_with_differing_verdicts(const run_comparison& comparison) {
    const std::vector<scheme_result>& percent = schemes_under(comparison, deviation_kind::percent);
    const std::vector<scheme_result>& spread = schemes_under(comparison, deviation_kind::spread);
    std::vector<std::string> differing;
    // A missing verdict under either measure disagrees with nothing.
    const auto given = [](const scheme_result& scheme) { return scheme.verdict.state != verdict_state::none; };
    // Starts at 1 because the best combination has no verdict against itself. Both lists are read
    // at the same index, so they must hold the same schemes in the same order.
    for (std::size_t s = 1; s < percent.size() && s < spread.size(); ++s)
        if (given(percent[s]) && given(spread[s]) && percent[s].verdict.state != spread[s].verdict.state)
            differing.push_back(scheme_label(percent[s], comparison));
    return differing;
}

std::string verdict_lines(const run_evaluation& evaluation) {
    // The evaluation must carry a comparison; callers check that before they come here.
    const run_comparison& comparison = *evaluation.comparison;
    std::string text;
    if (comparison.proximity_donors > 0)
        text += printf_text(
            "prostorova blizkost k: vazeny prumer parametru %d nejblizsich povodi, vahy 1/vzdalenost jako u darcu\n",
            comparison.proximity_donors);
    if (comparison.proximity) text += proximity_choice_text(comparison) + '\n';
    text += '\n' + other_measure_table(comparison);
    // This text is a format, so the percent sign after 95 is doubled to print once.
    text += printf_text(
        "\nverdikt pri 95 %% (podil prevzorkovani, v nichz ma c. %d nizsi skore; lepsi od 0.95, horsi kdyz je "
        "zakladni schema nizsi od 0.95, jinak neprokazano):\n",
        comparison.best_combination);
    const std::vector<scheme_result>& percent = schemes_under(comparison, deviation_kind::percent);
    const std::vector<scheme_result>& spread = schemes_under(comparison, deviation_kind::spread);
    for (std::size_t s = 1; s < percent.size(); ++s) {
        // A further scheme (the search's cross-validated choice) is weighed
        // against the baseline to beat, the last baseline before it.
        std::size_t reference = s;
        while (!is_baseline(percent[reference])) --reference;
        // A baseline is named alone, as the best combination is the implied other side. A further
        // scheme names both sides: in the list best, A, B, X, the line for X steps back from index
        // 3 to 2 and reads "X proti B:".
        text += is_baseline(percent[s]) ? "proti " + scheme_label(percent[s], comparison) + ":"
                                        : scheme_label(percent[s], comparison) + " proti " +
                                              scheme_label(percent[reference], comparison) + ":";
        for (const deviation_kind kind : both_measures)
            text += std::string(kind == deviation_kind::percent ? " " : ", ") + find_deviation_kind(kind)->option_value +
                    ' ' + scheme_verdict_text((kind == deviation_kind::percent ? percent : spread)[s]);
        text += '\n';
    }
    // One warning covers all the disagreeing schemes, with their names joined by commas, and the
    // advice on which measure to follow closes it.
    const std::vector<std::string> differing = baselines_with_differing_verdicts(comparison);
    if (!differing.empty()) {
        std::string names;
        for (const std::string& name : differing) names += (names.empty() ? "" : ", ") + name;
        text += "pozor: verdikty procent a rozpeti se lisi (proti " + names + "); " + measure_advice + "\n";
    }
    if (!comparison.recommendation.empty()) text += "doporuceni: " + comparison.recommendation + "\n";
    return text;
}
