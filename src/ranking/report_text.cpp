/*
 * Formats an evaluation as tab-separated files for programs and as padded tables for the console.
 * The ranking outputs walk the combinations through an order of indices computed elsewhere, while
 * the comparison outputs walk the schemes in their stored order, the best combination first.
 * Optional columns depend on whether descriptor names, schemes or a comparison are present, and
 * the same conditions must be tested for the header and for the rows, or the cells slip under
 * wrong headings. Figures pass through statistic_text, so a missing value reads the same in each
 * output.
 */
#include "ranking/report_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "data/column_names.h"
#include "data/descriptor_combinations.h"
#include "ranking/comparison.h"
#include "ranking/verdict_text.h"
#include "report/console_lines.h"

namespace {

// A table whose columns are padded to their widest cell: numbers to the
// right, text to the left, two spaces between columns.
struct aligned_table {
    // One entry per column. It may hold more entries than a row has cells, but not fewer, because
    // each cell looks up its width and its side here.
    std::vector<bool> right_aligned;
    std::vector<std::vector<std::string>> rows;

    // Two passes: the first finds the widest cell of each column, the second pads. In a
    // right-aligned column "7" above "12" becomes " 7". Blanks at the end of a line are cut, so a
    // left-aligned last column leaves none.
    std::string text() const {
        std::vector<std::size_t> widths(right_aligned.size(), 0);
        for (const auto& row : rows)
            for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
        std::string out;
        for (const auto& row : rows) {
            std::string line;
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i > 0) line += "  ";
                const std::string padding(widths[i] - row[i].size(), ' ');
                line += right_aligned[i] ? padding + row[i] : row[i] + padding;
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + '\n';
        }
        return out;
    }
};

// A combination without targets still has its place in the evaluation and in the ranking; this
// only counts such entries for the console message.
int combinations_without_targets(const run_evaluation& evaluation) {
    return static_cast<int>(std::count_if(evaluation.combinations.begin(), evaluation.combinations.end(),
                                          [](const combination_result& result) { return result.targets == 0; }));
}

}  // namespace

// Four decimals for numbers; NaN is spelled out here so that the text does not depend on how the
// formatter would write it.
std::string statistic_text(double value) { return std::isnan(value) ? "nan" : fixed_text(value, 4); }

std::string scheme_text(const transfer_scheme& scheme) {
    // 10 nearest donors with the median rule read "k10 median"; 0 means that all candidates are
    // used and gives "kandidati" in place of the k.
    const std::string donors = scheme.nearest_donors > 0 ? "k" + std::to_string(scheme.nearest_donors) : "kandidati";
    return donors + ' ' + find_combination_rule(scheme.combination)->option_value;
}

std::string set_label(const column_names& names, const combination_result& result) {
    const std::string label = descriptor_set_label(names, result.columns);
    // The scheme is present only where combinations are told apart by it, and then follows the set
    // after a slash.
    return result.scheme ? label + " / " + scheme_text(*result.scheme) : label;
}

std::string ranking_file_text(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    // As many descriptor columns as the largest combination has; a smaller
    // one (a step of a forward selection) leaves the rest empty.
    std::size_t descriptors = 0;
    for (const combination_result& result : evaluation.combinations)
        descriptors = std::max(descriptors, result.columns.size());
    // Names, where the table gives them, in one column after the numbers,
    // which stay for the programs that read them (prenos_parametru).
    const bool named = !evaluation.descriptor_names.empty();
    // Each later heading brings its own leading tab, so optional columns can be added or left out
    // without touching their neighbours. The row loop below follows the same pattern.
    std::string text = "poradi\tkombinace";
    for (std::size_t w = 1; w <= descriptors; ++w) text += "\tdeskriptor_" + std::to_string(w);
    if (named) text += "\tnazvy_deskriptoru";
    if (evaluation.names_schemes) text += "\tschema";
    text += "\tpovodi\tbez_daru\tskore\tpodil_s_darci";
    if (evaluation.comparison) text += "\tskore_p05\tskore_p95\tpodil_lepsi_1";
    // One share per baseline; the further schemes (a search's cross-validated
    // choice, its best of the other kind) follow them and have none.
    std::size_t baselines = 0;
    // schemes[0] is the best combination, so the baselines start at index 1 and the count ends at
    // the first scheme that is not one. The best, three baselines and a cross-validated row give
    // 3, and schemes[1] to schemes[3] name the columns.
    if (evaluation.comparison)
        while (baselines + 1 < evaluation.comparison->schemes.size() &&
               is_baseline(evaluation.comparison->schemes[baselines + 1]))
            ++baselines;
    for (std::size_t b = 1; b <= baselines; ++b) text += "\tpodil_lepsi_" + evaluation.comparison->schemes[b].name;
    // Four columns per parameter, in the order in which the rows write them: median, mean, 90th
    // percentile, count of non-finite values.
    for (int p = 1; p <= evaluation.parameter_count; ++p) {
        const std::string suffix = '_' + parameter_label(evaluation.parameter_names, p);
        text += "\tmedian" + suffix + "\tprumer" + suffix + "\tp90" + suffix + "\tnan_inf" + suffix;
    }
    text += '\n';

    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        // order holds positions in the combinations, best first, so the rank comes from the loop
        // and the combination's own number from the result.
        const combination_result& result = evaluation.combinations[order[rank]];
        text += std::to_string(rank + 1) + '\t' + std::to_string(result.number);
        for (const int column : result.columns) text += '\t' + columns_text({column});
        // One tab for each descriptor the set lacks: where the largest set has 4 and this one 2,
        // two empty cells follow, and the later columns stay under their headings.
        text.append(descriptors - result.columns.size(), '\t');
        if (named) text += '\t' + descriptor_set_label(evaluation.descriptor_names, result.columns);
        if (evaluation.names_schemes) text += '\t' + (result.scheme ? scheme_text(*result.scheme) : "");
        text += '\t' + std::to_string(result.targets) + '\t' + std::to_string(result.without_donors) + '\t' +
                statistic_text(result.score) + '\t' + statistic_text(result.share_with_donors);
        if (evaluation.comparison)
            text += '\t' + statistic_text(result.interval.p05) + '\t' + statistic_text(result.interval.p95) + '\t' +
                    statistic_text(result.share_first_lower);
        // The loop runs over the baselines of the header and not over the shares of the result; a
        // result with fewer shares gets "nan" in the remaining cells, which keeps the row at full
        // width.
        for (std::size_t b = 0; b < baselines; ++b)
            text += '\t' + statistic_text(b < result.shares_below_baselines.size() ? result.shares_below_baselines[b]
                                                                                   : std::numeric_limits<double>::quiet_NaN());
        // Writes as many groups as the result has parameters, so their number has to equal
        // parameter_count, from which the header was made.
        for (const deviation_summary& parameter : result.parameters)
            text += '\t' + statistic_text(parameter.score_median) + '\t' + statistic_text(parameter.mean) + '\t' +
                    statistic_text(parameter.p90) + '\t' + std::to_string(parameter.non_finite_count);
        text += '\n';
    }
    return text;
}

std::string console_report(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                           std::size_t table_rows) {
    std::string text = "vyhodnoceni kombinaci deskriptoru, metoda " + evaluation.method_tag + "\n";
    text += printf_text("kombinaci: %zu, parametru modelu: %d\n", evaluation.combinations.size(),
                        evaluation.parameter_count);
    text += donor_rules_lines(evaluation.rules);
    // Either count alone brings the line out, and both are then printed, one of them possibly 0.
    if (evaluation.deviation_lines_passed_over > 0 || evaluation.donor_lines_passed_over > 0)
        text += printf_text(
            "opakovana ID povodi (vice behu v teze slozce): plati posledni radek, preskoceno %lld starsich radku "
            "v souborech odchylek a %lld v souborech poctu daru\n",
            evaluation.deviation_lines_passed_over, evaluation.donor_lines_passed_over);
    const int empty = combinations_without_targets(evaluation);
    // This case comes before the partial one, which would also hold when every combination is
    // empty. An evaluation with no combinations lands here too, since 0 equals 0.
    if (empty == static_cast<int>(evaluation.combinations.size()))
        text += "zadna kombinace nema vysledky metody " + evaluation.method_tag + "\n";
    else if (empty > 0)
        text += printf_text("kombinaci bez vysledku (0 povodi): %d\n", empty);

    text += '\n' + best_combinations_table(evaluation, order, table_rows);
    // comparison_table dereferences the comparison without a test of its own, so it is called only
    // where there is one.
    if (evaluation.comparison) text += '\n' + comparison_table(evaluation);
    return text;
}

std::string best_combinations_table(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                                    std::size_t table_rows) {
    // Fewer combinations than the rows asked for shorten the table, and the heading states the
    // number really shown.
    const std::size_t shown = std::min(table_rows, order.size());
    std::string text = printf_text("nejlepsich %zu z %zu kombinaci (skore = prumer medianu odchylek parametru v %s, mensi je lepsi):\n",
                        shown, order.size(), find_deviation_kind(evaluation.deviations)->unit);
    // Ten alignments: seven columns that are always there and three that only a comparison fills.
    // Without one the last three stay unused, which the table allows.
    aligned_table table{{true, true, false, true, true, true, true, true, true, true}, {}};
    table.rows.push_back({"poradi", "kombinace", "deskriptory", "povodi", "bez daru", "skore", "podil s darci"});
    if (evaluation.names_schemes) {
        // The scheme column goes in at index 3, right after the descriptors. The alignment has to
        // move with the heading, or each column to the right would take its neighbour's side.
        table.right_aligned.insert(table.right_aligned.begin() + 3, false);
        table.rows.back().insert(table.rows.back().begin() + 3, "schema");
    }
    if (evaluation.comparison) table.rows.back().insert(table.rows.back().end(), {"skore p05", "skore p95", "podil lepsi 1"});
    for (std::size_t rank = 0; rank < shown; ++rank) {
        const combination_result& result = evaluation.combinations[order[rank]];
        table.rows.push_back({std::to_string(rank + 1), std::to_string(result.number),
                              descriptor_set_label(evaluation.descriptor_names, result.columns),
                              std::to_string(result.targets), std::to_string(result.without_donors),
                              statistic_text(result.score), statistic_text(result.share_with_donors)});
        // The same position as in the heading; the cell is added even when the result has no
        // scheme, so that later cells do not shift. It must come before the comparison cells only
        // in reading order, as those are appended at the end.
        if (evaluation.names_schemes)
            table.rows.back().insert(table.rows.back().begin() + 3, result.scheme ? scheme_text(*result.scheme) : "");
        if (evaluation.comparison)
            table.rows.back().insert(table.rows.back().end(),
                                     {statistic_text(result.interval.p05), statistic_text(result.interval.p95),
                                      statistic_text(result.share_first_lower)});
    }
    return text + table.text();
}

std::string scheme_label(const scheme_result& scheme, const run_comparison& comparison) {
    // The best combination is recognised by its name, which is its number as text. Its label is
    // preferred when there is one; otherwise the number is shown, with the scheme where it is
    // known.
    if (scheme.name == std::to_string(comparison.best_combination)) {
        if (!comparison.best_label.empty()) return "sada " + comparison.best_label;
        return "c. " + scheme.name + (comparison.best_scheme.empty() ? "" : " / " + comparison.best_scheme);
    }
    std::string label = scheme.name;
    // Underscores keep the names in one piece in the files; on the console
    // "prostorova_blizkost_k8" reads "prostorova blizkost k8".
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

std::string comparison_table(const run_evaluation& evaluation) {
    // The evaluation must hold a comparison, since the optional is dereferenced without a test.
    const run_comparison& comparison = *evaluation.comparison;
    const std::string best = comparison.best_label.empty() ? "kombinace c. " + std::to_string(comparison.best_combination)
                                                           : "sady " + comparison.best_label;
    std::string text = printf_text(
        "srovnani se zakladnimi schematy na cilech %s (interval skore: 5. az 95. percentil z %d prevzorkovani cilu):\n",
        best.c_str(), comparison.resamples);
    aligned_table table{{false, true, true, true, true, true, true}, {}};
    table.rows.push_back({"schema", "povodi", "bez daru", "skore", "podil s darci", "skore p05", "skore p95"});
    for (const scheme_result& scheme : comparison.schemes)
        table.rows.push_back({scheme_label(scheme, comparison), std::to_string(scheme.summary.targets),
                              std::to_string(scheme.summary.without_donors), statistic_text(scheme.summary.score),
                              statistic_text(scheme.summary.share_with_donors), statistic_text(scheme.interval.p05),
                              statistic_text(scheme.interval.p95)});
    return text + table.text() + verdict_lines(evaluation);
}

namespace {

std::string verdict_fields(const scheme_result& scheme, bool best) {
    // The best combination is what the others are judged against, so it gets "-" instead of a
    // verdict word; its share is written all the same.
    return '\t' + statistic_text(scheme.verdict.share) + '\t' + (best ? "-" : verdict_word(scheme.verdict.state));
}

// One line of the comparison file: the scheme under the ranking's measure,
// then its score, interval and verdict under the other.
std::string comparison_line(const scheme_result& scheme, const scheme_result& other, bool best) {
    std::string text = scheme.name + '\t' + std::to_string(scheme.summary.targets) + '\t' +
                       std::to_string(scheme.summary.without_donors) + '\t' + statistic_text(scheme.summary.score) +
                       '\t' + statistic_text(scheme.summary.share_with_donors) + '\t' +
                       statistic_text(scheme.interval.p05) + '\t' + statistic_text(scheme.interval.p95);
    for (const deviation_summary& parameter : scheme.summary.parameters)
        text += '\t' + statistic_text(parameter.score_median);
    // The order here is fixed by the header in comparison_file_text: share and verdict under the
    // ranking's measure, then score, interval, share and verdict under the other. The parameter
    // medians are given for the first measure only.
    text += verdict_fields(scheme, best) + '\t' + statistic_text(other.summary.score) + '\t' +
            statistic_text(other.interval.p05) + '\t' + statistic_text(other.interval.p95) +
            verdict_fields(other, best);
    return text + '\n';
}

}  // namespace

std::string comparison_file_text(const run_evaluation& evaluation) {
    const run_comparison& comparison = *evaluation.comparison;
    std::string text = "schema\tpovodi\tbez_daru\tskore\tpodil_s_darci\tskore_p05\tskore_p95";
    // The first scheme sets the number of median columns, so the comparison needs at least one
    // scheme, and the rest must have as many parameters.
    const std::size_t parameters = comparison.schemes.front().summary.parameters.size();
    for (std::size_t p = 1; p <= parameters; ++p)
        text += "\tmedian_" + parameter_label(evaluation.parameter_names, static_cast<int>(p));
    // Columns of the second measure repeat the names of the first with this suffix, which keeps
    // the headings distinct.
    const std::string other = std::string("_") + find_deviation_kind(comparison.other_kind)->option_value;
    text += "\tpodil_lepsi_1\tverdikt\tskore" + other + "\tskore_p05" + other + "\tskore_p95" + other +
            "\tpodil_lepsi_1" + other + "\tverdikt" + other + '\n';
    // schemes and other_schemes are read by the same index, so both must list the same schemes in
    // the same order. Index 0 is the best combination.
    for (std::size_t s = 0; s < comparison.schemes.size(); ++s)
        text += comparison_line(comparison.schemes[s], comparison.other_schemes[s], s == 0);
    // Sweep rows follow the schemes and are not judged, so they pass true to get "-" in both
    // verdict columns. Here too the two vectors must run in step.
    for (std::size_t k = 0; k < comparison.sweep.size(); ++k)
        text += comparison_line(comparison.sweep[k], comparison.other_sweep[k], true);
    return text;
}
