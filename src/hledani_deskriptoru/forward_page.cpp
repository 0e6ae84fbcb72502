/*
 * Builds the HTML page of a selection that grows a set step by step, and the sentence that says
 * why it ended. The steps and the evaluation are read side by side: step k takes its sets and
 * scores from the selection and its interval from evaluation.combinations[k], so the evaluation
 * must begin with the steps' sets in the same order. The selection needs at least one step. The
 * chart and the table show the same steps, and both widen when the evaluation carries a
 * comparison.
 */
#include "hledani_deskriptoru/forward_page.h"

#include <algorithm>
#include <cmath>

#include "common/printf_text.h"
#include "data/column_names.h"
#include "pages/map_section.h"
#include "pages/report_page.h"
#include "pages/svg_chart.h"
#include "ranking/report_text.h"

namespace {

// Escapes the content, so callers pass plain text; markup given here would show as text on the
// page.
std::string cell(const std::string& content, bool text = false) {
    return std::string(text ? "<td class=\"text\">" : "<td>") + xml_escaped(content) + "</td>";
}

// The columns of a set that the set before it lacks.
combination added_columns(const combination& set, const combination* before) {
    // Without a set before it all columns count as added, so a first step that starts with a pair
    // lists both. After {3, 8} the set {3, 5, 8} gives {5}.
    combination added;
    for (const int column : set)
        if (before == nullptr || std::find(before->begin(), before->end(), column) == before->end())
            added.push_back(column);
    return added;
}

// Gives exactly three cells, matching the three titles under the chosen set and under the
// runner-up. A change here needs the same change in the header and in the placeholder of
// steps_table.
std::string result_cells(const combination_result& result, const column_names& names) {
    return cell(set_label(names, result), true) + cell(statistic_text(result.score)) +
           cell(statistic_text(result.share_with_donors));
}

// The steps' scores as bars; with the comparison each with the whisker of its
// interval, and the baselines' scores as reference lines.
std::string steps_chart(const std::vector<forward_step>& steps, const run_evaluation& evaluation) {
    std::vector<chart_bar> bars;
    // A step with an infinite or NaN score has no bar, as it could not be drawn to scale. The
    // label takes its number from k and not from the bars so far, so it agrees with the table: if
    // the first step is left out, the chart begins with "krok 2".
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (std::isfinite(steps[k].chosen.score)) {
            const score_interval& interval = evaluation.combinations[k].interval;
            bars.push_back({"krok " + std::to_string(k + 1) + ": " + set_label(evaluation.descriptor_names, steps[k].chosen),
                            steps[k].chosen.score, interval.p05, interval.p95});
        }
    // Returns before the chart is drawn, so the chart is never asked to scale an empty list.
    if (bars.empty()) return "<p>Zadny krok nema konecne skore.</p>\n";
    std::string html;
    // The number of resamples exists only with a comparison, which is why the explanation of the
    // whiskers depends on it.
    if (evaluation.comparison)
        html = printf_text(
            "<p>Vousy ukazuji 90%% interval skore: 5. az 95. percentil skore z %d prevzorkovani cilovych povodi "
            "(bootstrap). Carkovane cary jsou skore zakladnich schemat.</p>\n",
            evaluation.comparison->resamples);
    return html + bar_chart_svg(bars, "skore = prumer medianu odchylek parametru " + unit_of(evaluation),
                                baseline_references(evaluation),
                                evaluation.descriptor_names.empty() ? usual_label_room : named_label_room);
}

std::string steps_table(const std::vector<forward_step>& steps, const run_evaluation& evaluation) {
    const column_names& names = evaluation.descriptor_names;
    // Governs the header and the rows alike. With a comparison the chosen set spans six columns,
    // the three of result_cells and three more for P5, P95 and the share of resamples; without it,
    // three.
    const bool compared = evaluation.comparison.has_value();
    const std::string unit = unit_of(evaluation);
    std::string html = "<div class=\"wide\"><table>\n<thead>\n<tr><th rowspan=\"2\">krok</th><th rowspan=\"2\">n</th><th rowspan=\"2\">pridano</th>";
    html += compared ? "<th colspan=\"6\">vybrana kombinace</th>" : "<th colspan=\"3\">vybrana kombinace</th>";
    html += "<th colspan=\"3\">druha nejlepsi v kroku</th></tr>\n<tr><th>deskriptory</th><th>skore " + unit +
            "</th><th>podil s darci</th>";
    if (compared) html += "<th>skore P5</th><th>skore P95</th><th>lepsi nez predchozi</th>";
    html += "<th>deskriptory</th><th>skore " + unit + "</th><th>podil s darci</th></tr>\n</thead>\n<tbody>\n";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const forward_step& step = steps[k];
        // Points into the steps themselves, which do not change here; the first step has no
        // predecessor.
        const combination* before = k == 0 ? nullptr : &steps[k - 1].chosen.columns;
        html += "<tr>" + cell(std::to_string(k + 1)) + cell(std::to_string(step.chosen.columns.size())) +
                cell(descriptor_set_label(names, added_columns(step.chosen.columns, before)), true) +
                result_cells(step.chosen, names);
        if (compared) {
            const score_interval& interval = evaluation.combinations[k].interval;
            html += cell(statistic_text(interval.p05)) + cell(statistic_text(interval.p95)) +
                    cell(statistic_text(step.share_better));
        }
        // The second entry of ranked is the runner-up. A step that weighed a single set has none,
        // for instance when one descriptor was left to add, and the dash with two empty cells
        // keeps the row as wide as the header.
        html += step.ranked.size() > 1 ? result_cells(step.ranked[1], names)
                                       : "<td class=\"text\">-</td><td></td><td></td>";
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table></div>\n";
}

}  // namespace

// Plain text for the console, with names unescaped; the page escapes it. The cases read different
// members of the selection, so each member needs to be filled only for its own ending.
std::string forward_end_text(const forward_selection_result& selection, const column_names& names) {
    switch (selection.end) {
        case forward_end::no_improvement: {
            // This ending needs at least one rejected set; the first is reported as the best
            // addition.
            const combination_result& next = selection.rejected.front();
            return "zadne pridani skore nesnizi (nejlepsi pridani: " + set_label(names, next) +
                   "  skore " +
                   statistic_text(next.score) + "  podil s darci " + statistic_text(next.share_with_donors) + ")";
        }
        case forward_end::max_size: return "dosazeno --max";
        case forward_end::not_sure:
            // The share reached and the share demanded stand side by side. %g drops trailing
            // zeros, so a certainty of 0.9 is printed as "(< 0.9)".
            return "nova sada je lepsi nez predchozi jen v " + statistic_text(selection.refused.share_better) +
                   " prevzorkovani (< " + printf_text("%g", selection.certainty) + ")";
        // Leaves the switch for the sentence below, which also gives the function a return value
        // after the switch.
        case forward_end::pool_used_up: break;
    }
    return "vybrany vsechny deskriptory";
}

std::string forward_page_html(const forward_selection_result& selection, const run_evaluation& evaluation,
                              const std::vector<int>& pool, int targets) {
    const std::vector<forward_step>& steps = selection.steps;
    std::string html = verdict_section(evaluation) + "<p>Postupny vyber z " + std::to_string(pool.size()) + " deskriptoru (" +
                       xml_escaped(descriptor_set_label(evaluation.descriptor_names, pool)) + "), " + std::to_string(targets) +
                       " cilovych povodi. Prvni krok bere ";
    // The first step normally holds one descriptor. When no single one had a finite score it holds
    // the best pair, and the sentence must say so, because the table then shows two descriptors
    // added at once.
    html += steps.front().pair_start
                ? "nejlepsi dvojici deskriptoru (zadny jednotlivy deskriptor nema konecne skore)"
                : "nejlepsi jednotlivy deskriptor";
    html += ", kazdy dalsi krok pridava deskriptor, jehoz pridani skore nejvice snizi. Skore je prumer medianu "
            "absolutnich procentnich odchylek prenesenych parametru od kalibrovanych (povodi bez daru se pocita "
            "jako nekonecna odchylka): cim mensi, tim lepe. Druha nejlepsi je nejlepsi z ostatnich kombinaci, "
            "ktere krok porovnaval.</p>\n";
    // Explains the unit only when deviations are measured against the spread; otherwise the text
    // above, which speaks of percentage deviations, stands alone.
    if (evaluation.deviations == deviation_kind::spread)
        html += "<p>Odchylky jsou v % rozpeti P5-P95 kalibrovanych hodnot parametru (volba --odchylka rozpeti).</p>\n";
    if (evaluation.comparison)
        html += "<p>Sloupec lepsi nez predchozi udava podil prevzorkovani cilovych povodi, v nichz ma sada kroku "
                "nizsi skore nez sada kroku predchoziho.</p>\n";
    // Escaping is needed here: the sentence may hold descriptor names, and the ending by certainty
    // contains a "<" that would otherwise open a tag.
    html += "<p>Konec: " + xml_escaped(forward_end_text(selection, evaluation.descriptor_names)) + ".</p>\n";
    html += warning_section(evaluation);
    html += "<h2>Skore po krocich</h2>\n" + steps_chart(steps, evaluation);
    html += "<h2>Kroky</h2>\n" + steps_table(steps, evaluation);
    html += comparison_section(evaluation);
    html += map_section(evaluation);
    return html_page("Hledani deskriptoru: postupny vyber - metoda " + evaluation.method_tag, html);
}
