/*
 * Formats one finished cross-validation three ways: console lines, a tab-separated file and a
 * section of HTML. Each writer walks the folds' choices in order and takes the overall figures
 * from the validated summary and from best, the combination ranked first over every scored target.
 * The writers change nothing they are given and return the text to the caller. In the file, the
 * header and the rows are built separately and must agree on their optional columns.
 */
#include "hledani_deskriptoru/cross_validation_text.h"

#include "common/printf_text.h"
#include "data/descriptor_combinations.h"
#include "pages/svg_chart.h"
#include "ranking/report_text.h"
#include "scoring/target_folds.h"

namespace {

std::string set_text(const combination_result& result, const column_names& names) {
    return "c. " + std::to_string(result.number) + " (" + set_label(names, result) + ")";
}

// One row of the file: the fold (or "vse"), its held-out targets and those
// without donors, the combination, its training targets and the two scores.
std::string file_row(const std::string& fold, int targets, int without_donors, const combination_result& chosen,
                     const column_names& names, double held_out_score) {
    // The cells follow the order of the header in cross_validation_file_text. A column added,
    // dropped or moved in one of them has to change in the other too, or the values shift under
    // the wrong names.
    std::string row = fold + '\t' + std::to_string(targets) + '\t' + std::to_string(without_donors) + '\t' +
                      std::to_string(chosen.number);
    // Each column goes to columns_text as a list of one, so that every descriptor gets a cell of
    // its own.
    for (const int column : chosen.columns) row += '\t' + columns_text({column});
    if (!names.empty()) row += '\t' + descriptor_set_label(names, chosen.columns);
    // The header decides on this cell by best.scheme and the row by its own combination's scheme,
    // so rows line up when either all of them carry a scheme or none does.
    if (chosen.scheme) row += '\t' + scheme_text(*chosen.scheme);
    return row + '\t' + std::to_string(chosen.targets) + '\t' + statistic_text(chosen.score) + '\t' +
           statistic_text(held_out_score) + '\n';
}

// Content is escaped here, so callers pass plain text; markup passed in would show up literally on
// the page.
std::string cell(const std::string& content, bool text = false) {
    return std::string(text ? "<td class=\"text\">" : "<td>") + xml_escaped(content) + "</td>";
}

}  // namespace

std::string cross_validation_lines(const cross_validated& validated, const combination_result& best,
                                   const column_names& names) {
    // The cast makes the seed match %llu whatever integer type fold_seed has, since a variadic
    // call does not convert it to the format's type.
    std::string text = printf_text(
        "krizova validace, pocet skupin cilu %d (seme %llu): v kazde skupine kombinace nejlepsi na cilech ostatnich "
        "skupin, skore na cilech skupiny\n",
        validated.fold_count, static_cast<unsigned long long>(fold_seed));
    for (std::size_t k = 0; k < validated.choices.size(); ++k) {
        const fold_choice& choice = validated.choices[k];
        // Folds are numbered from 1 in the text but from 0 in fold_of. The strings behind c_str()
        // are temporaries that live until the end of this statement, long enough for the call.
        text += printf_text("skupina %zu, cilu %d: %s  skore trenovaci %s  skore testovaci %s\n", k + 1,
                            choice.held_out.targets, set_text(choice.training, names).c_str(),
                            statistic_text(choice.training.score).c_str(), statistic_text(choice.held_out.score).c_str());
    }
    // A lower score is better, so a positive difference means the selection looked better than it
    // proved on held-out targets: 0.48 against 0.45 gives 0.03. Where both scores are infinite the
    // difference is NaN.
    const double cv = validated.summary.score;
    text += printf_text("krizove overene skore %s, cilu %d; nejlepsi kombinace %s na nich %s; optimismus vyberu %s\n",
                        statistic_text(cv).c_str(), validated.summary.targets, set_text(best, names).c_str(),
                        statistic_text(best.score).c_str(), statistic_text(cv - best.score).c_str());
    return text;
}

std::string cross_validation_file_text(const cross_validated& validated, const combination_result& best,
                                       const column_names& names) {
    std::string text = "skupina\tpovodi\tbez_daru\tkombinace";
    // The number of descriptor columns is taken from best, so the chosen combinations must have as
    // many columns as it has: three give deskriptor_1 to deskriptor_3.
    for (std::size_t w = 1; w <= best.columns.size(); ++w) text += "\tdeskriptor_" + std::to_string(w);
    if (!names.empty()) text += "\tnazvy_deskriptoru";
    if (best.scheme) text += "\tschema";
    text += "\tpovodi_trenovaci\tskore_trenovaci\tskore_testovaci\n";
    for (std::size_t k = 0; k < validated.choices.size(); ++k) {
        const fold_choice& choice = validated.choices[k];
        text += file_row(std::to_string(k + 1), choice.held_out.targets, choice.held_out.without_donors,
                         choice.training, names, choice.held_out.score);
    }
    // This row mixes two sources: the target counts and the last score come from the
    // cross-validated summary, the combination, its target count and the training score from best.
    return text + file_row("vse", validated.summary.targets, validated.summary.without_donors, best, names,
                           validated.summary.score);
}

std::string cross_validation_section(const cross_validated& validated, const combination_result& best,
                                     const column_names& names) {
    std::string html = printf_text(
        "<h2>Krizova validace</h2>\n<p>Skore nejlepsi kombinace je vybrano z mnoha kombinaci na tychz cilech, na "
        "kterych se pocita, a je proto optimisticke. Hodnocene cile jsou rozdeleny do skupin (pocet "
        "skupin %d, pevne pseudonahodne rozdeleni, seme %llu); v kazde skupine se vybere kombinace s nejlepsim skore na cilech "
        "ostatnich skupin (skore trenovaci) a pouzije se na cile skupiny (skore testovaci). Krizove overene skore "
        "je skore pres vsechny cile, kazdy s vysledkem kombinace vybrane bez jeho skupiny: <b>%s</b>, proti %s "
        "nejlepsi kombinace c. %d na vsech cilech (optimismus vyberu %s).</p>\n",
        validated.fold_count, static_cast<unsigned long long>(fold_seed), statistic_text(validated.summary.score).c_str(),
        statistic_text(best.score).c_str(), best.number, statistic_text(validated.summary.score - best.score).c_str());
    html += "<table>\n<thead>\n<tr><th>skupina</th><th>povodi</th><th>kombinace</th><th>deskriptory</th><th>skore "
            "trenovaci</th><th>skore testovaci</th></tr>\n</thead>\n<tbody>\n";
    // The table has no row for all targets together; those figures stand in the paragraph above
    // it.
    for (std::size_t k = 0; k < validated.choices.size(); ++k) {
        const fold_choice& choice = validated.choices[k];
        html += "<tr>" + cell(std::to_string(k + 1)) + cell(std::to_string(choice.held_out.targets)) +
                cell(std::to_string(choice.training.number)) +
                cell(set_label(names, choice.training), true) +
                cell(statistic_text(choice.training.score)) + cell(statistic_text(choice.held_out.score)) + "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}
