/*
 * Renders a finished forward selection as an HTML page: an introduction, the reason it ended, a
 * bar chart of the scores and a table of the steps. The chart and the table read the same list of
 * steps, and what a step added is worked out by comparing its set with the one before. Cell
 * contents are escaped in one helper, while texts placed outside the table are escaped where they
 * are inserted.
 */
#include "hledani/forward_page.h"

#include <algorithm>
#include <cmath>

#include "data/column_names.h"
#include "evaluation/report_page.h"
#include "evaluation/report_text.h"
#include "evaluation/svg_chart.h"

namespace {

// Takes plain text, not markup, because the content is escaped here.
std::string cell(const std::string& content, bool text = false) {
    return std::string(text ? "<td class=\"text\">" : "<td>") + xml_escaped(content) + "</td>";
}

// The columns of a set that the set before it lacks.
combination added_columns(const combination& set, const combination* before) {
    // With {2, 9} before and {2, 5, 9} now, the result is {5}. Without a set before, all columns
    // count as added, so a first step that chose a pair shows both.
    combination added;
    for (const int column : set)
        if (before == nullptr || std::find(before->begin(), before->end(), column) == before->end())
            added.push_back(column);
    return added;
}

// Gives exactly three cells, to match the colspan of 3 in the table's header.
std::string result_cells(const combination_result& result, const column_names& names) {
    return cell(descriptor_set_label(names, result.columns), true) + cell(statistic_text(result.score)) +
           cell(statistic_text(result.share_with_donors));
}

std::string steps_chart(const std::vector<forward_step>& steps, const column_names& names) {
    std::vector<chart_bar> bars;
    // A step without a finite score has no bar but keeps its number, so the labels may run from
    // "krok 1" to "krok 3".
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (std::isfinite(steps[k].chosen.score))
            bars.push_back({"krok " + std::to_string(k + 1) + ": " + descriptor_set_label(names, steps[k].chosen.columns),
                            steps[k].chosen.score});
    // Reached when there are no steps or none with a finite score; a sentence then takes the
    // chart's place.
    if (bars.empty()) return "<p>Zadny krok nema konecne skore.</p>\n";
    // Names take more space than the usual labels, so the room for them depends on whether the
    // table gives names.
    return bar_chart_svg(bars, "skore = prumer medianu odchylek parametru [%]", {},
                         names.empty() ? usual_label_room : named_label_room);
}

std::string steps_table(const std::vector<forward_step>& steps, const column_names& names) {
    std::string html =
        "<table>\n<thead>\n<tr><th rowspan=\"2\">krok</th><th rowspan=\"2\">n</th><th rowspan=\"2\">pridano</th>"
        "<th colspan=\"3\">vybrana kombinace</th><th colspan=\"3\">druha nejlepsi v kroku</th></tr>\n"
        "<tr><th>deskriptory</th><th>skore [%]</th><th>podil s darci</th>"
        "<th>deskriptory</th><th>skore [%]</th><th>podil s darci</th></tr>\n</thead>\n<tbody>\n";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const forward_step& step = steps[k];
        const combination* before = k == 0 ? nullptr : &steps[k - 1].chosen.columns;
        html += "<tr>" + cell(std::to_string(k + 1)) + cell(std::to_string(step.chosen.columns.size())) +
                cell(descriptor_set_label(names, added_columns(step.chosen.columns, before)), true) +
                result_cells(step.chosen, names);
        // The runner-up is the second entry of ranked. A step that weighed a single set gets a
        // dash and two empty cells, which keeps the row at nine columns.
        html += step.ranked.size() > 1 ? result_cells(step.ranked[1], names)
                                       : "<td class=\"text\">-</td><td></td><td></td>";
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

}  // namespace

std::string forward_end_text(const forward_selection_result& selection, const column_names& names) {
    switch (selection.end) {
        case forward_end::no_improvement: {
            // The best of the additions that were turned down; rejected must not be empty when the
            // selection ends this way.
            const combination_result& next = selection.rejected.front();
            return "zadne pridani skore nesnizi (nejlepsi pridani: " + descriptor_set_label(names, next.columns) +
                   "  skore " +
                   statistic_text(next.score) + "  podil s darci " + statistic_text(next.share_with_donors) + ")";
        }
        case forward_end::max_size: return "dosazeno --max";
        // Leaves the switch for the return below it, which also gives the function a value on the
        // remaining path.
        case forward_end::pool_used_up: break;
    }
    return "vybrany vsechny deskriptory";
}

std::string forward_page_html(const forward_selection_result& selection, const std::string& method_tag,
                              const std::vector<int>& pool, int targets, const column_names& names) {
    const std::vector<forward_step>& steps = selection.steps;
    std::string html = "<p>Postupny vyber z " + std::to_string(pool.size()) + " deskriptoru (" +
                       xml_escaped(descriptor_set_label(names, pool)) + "), " + std::to_string(targets) +
                       " cilovych povodi. Prvni krok bere ";
    // Needs at least one step. The wording depends on pair_start, as the search opens with a pair
    // when no single descriptor has a finite score.
    html += steps.front().pair_start
                ? "nejlepsi dvojici deskriptoru (zadny jednotlivy deskriptor nema konecne skore)"
                : "nejlepsi jednotlivy deskriptor";
    html += ", kazdy dalsi krok pridava deskriptor, jehoz pridani skore nejvice snizi. Skore je prumer medianu "
            "absolutnich procentnich odchylek prenesenych parametru od kalibrovanych (povodi bez daru se pocita "
            "jako nekonecna odchylka): cim mensi, tim lepe. Druha nejlepsi je nejlepsi z ostatnich kombinaci, "
            "ktere krok porovnaval.</p>\n";
    // forward_end_text returns plain text that the console can print too, so it is escaped here
    // and not inside.
    html += "<p>Konec: " + xml_escaped(forward_end_text(selection, names)) + ".</p>\n";
    html += "<h2>Skore po krocich</h2>\n" + steps_chart(steps, names);
    html += "<h2>Kroky</h2>\n" + steps_table(steps, names);
    return html_page("Hledani deskriptoru: postupny vyber - metoda " + method_tag, html);
}
