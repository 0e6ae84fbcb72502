/*
 * Builds the HTML report of one evaluation by appending strings. The section functions read the
 * evaluation and an order of indices into evaluation.combinations, return finished markup, and
 * change nothing, so they can be called on their own. report_page_html joins them from the verdict
 * down to the ranking table and passes the result to html_page for the frame and styles. Sections
 * that rest on the comparison return an empty string without it, while the chart sections put a
 * sentence in place of a chart when no score is finite. Plain text is escaped where it enters the
 * markup, and finished sections are inserted as they are.
 */
#include "pages/report_page.h"

#include <algorithm>
#include <cmath>

#include "common/printf_text.h"
#include "data/column_names.h"
#include "data/descriptor_combinations.h"
#include "pages/map_section.h"
#include "pages/svg_chart.h"
#include "ranking/comparison.h"
#include "ranking/parameter_warnings.h"
#include "ranking/report_text.h"
#include "ranking/verdict_text.h"

namespace {

// html_page copies this text raw into the style element, so its percent signs are single, unlike
// those in the printf_text formats below. The class names boxes, wide and text are used by the
// sections and have to change together with them. The print rules make wide tables overflow
// visibly, because paper cannot be scrolled.
const char* const page_style =
    "body{font-family:sans-serif;color:#1a1a1a;background:#fff;margin:24px;max-width:1200px}\n"
    "h1{font-size:22px}h2{font-size:18px;margin-top:28px}p{max-width:820px;line-height:1.4}\n"
    "svg{max-width:100%;height:auto}.boxes{display:flex;flex-wrap:wrap;gap:12px}\n"
    "table{border-collapse:collapse;font-size:12px}\n"
    "th,td{border:1px solid #999;padding:2px 6px}th{background:#eee}td{text-align:right}\n"
    "td.text{text-align:left}.wide{overflow-x:auto;max-width:100%}\n"
    "@media print{body{margin:0}h2{break-after:avoid}svg{break-inside:avoid}"
    "table{font-size:8pt}tr{break-inside:avoid}.wide{overflow:visible}}\n";

// The combinations with a finite score, best first.
std::vector<std::size_t> scored_in_rank_order(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                                              std::size_t limit) {
    // The limit counts the combinations kept, not those looked at, so an infinite score inside the
    // order does not use up a place. What comes back are indices into evaluation.combinations. A
    // position in this list equals the rank in the table as long as the order puts the finite
    // scores before the others, and the box plots rely on that for their rank labels.
    std::vector<std::size_t> scored;
    for (const std::size_t index : order)
        if (scored.size() < limit && std::isfinite(evaluation.combinations[index].score)) scored.push_back(index);
    return scored;
}

// The heading states how many bars were found, which may be fewer than bar_chart_combinations:
// with 12 finite scores it says 12. With none the section ends after one sentence, so the chart
// gets at least one bar.
std::string bar_chart_section(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    const std::vector<std::size_t> best = scored_in_rank_order(evaluation, order, bar_chart_combinations);
    std::string html = "<h2>Skore " + std::to_string(best.size()) + " nejlepsich kombinaci</h2>\n";
    if (best.empty()) return html + "<p>Zadna kombinace nema skore.</p>\n";
    // The sentence on whiskers and dashed lines depends on the comparison, since the resampling
    // count comes from there and baseline_references yields nothing without it.
    if (evaluation.comparison)
        html += printf_text(
            "<p>Vousy ukazuji 90%% interval skore: 5. az 95. percentil skore z %d prevzorkovani cilovych povodi "
            "(bootstrap) u %zu nejlepsich kombinaci. Carkovane cary jsou skore zakladnich schemat na cilech "
            "nejlepsi kombinace.</p>\n",
            evaluation.comparison->resamples, compared_combinations);
    std::vector<chart_bar> bars;
    for (const std::size_t index : best) {
        const combination_result& result = evaluation.combinations[index];
        // The interval goes in unchecked: bar_chart_svg leaves out the whisker where p05 is NaN
        // and runs it to the end of the axis where p95 is infinite. The label stays unescaped text
        // here.
        bars.push_back({"c. " + std::to_string(result.number) + ": " +
                            set_label(evaluation.descriptor_names, result),
                        result.score,
                        result.interval.p05, result.interval.p95});
    }
    // baseline_references without a parameter gives the scores, the same quantity as the bars.
    // Descriptor names make labels long, so their presence raises the limit for the label column
    // from 330 to 630 pixels.
    return html + bar_chart_svg(bars, "skore = prumer medianu odchylek parametru " + unit_of(evaluation),
                                baseline_references(evaluation),
                                evaluation.descriptor_names.empty() ? usual_label_room : named_label_room);
}

// Escapes its content, so callers pass plain text; markup handed in would show up literally on the
// page. The text flag only switches the alignment from right to left through the class in
// page_style.
std::string cell(const std::string& content, bool text = false) {
    return std::string(text ? "<td class=\"text\">" : "<td>") + xml_escaped(content) + "</td>";
}

// Draws one small chart per parameter, with the same combinations in the same order in each, so
// that a combination can be followed from chart to chart.
std::string box_plot_section(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    const std::vector<std::size_t> best = scored_in_rank_order(evaluation, order, box_plot_combinations);
    std::string html = "<h2>Odchylky parametru u " + std::to_string(best.size()) + " nejlepsich kombinaci</h2>\n";
    if (best.empty()) return html + "<p>Zadna kombinace nema skore.</p>\n";
    html +=
        "<p>Absolutni procentni odchylka preneseneho parametru od kalibrovaneho, pres povodi s konecnou odchylkou. "
        "Krabice saha od 25. do 75. percentilu, silna cara je median, vousy sahaji od 10. do 90. percentilu. "
        "Zleva doprava kombinace v poradi od nejlepsi.</p>\n<div class=\"boxes\">\n";
    // p counts from 0 to index result.parameters, which therefore needs at least parameter_count
    // entries. The label and the references number parameters from 1; passing p itself to
    // baseline_references would fetch the score for the first parameter instead of its median.
    for (int p = 0; p < evaluation.parameter_count; ++p) {
        std::vector<chart_box> boxes;
        for (std::size_t rank = 0; rank < best.size(); ++rank) {
            const combination_result& result = evaluation.combinations[best[rank]];
            boxes.push_back({"c. " + std::to_string(result.number), "poradi " + std::to_string(rank + 1),
                             result.parameters[static_cast<std::size_t>(p)]});
        }
        html += box_plot_svg("parametr " + column_label(evaluation.parameter_names, p + 1), boxes,
                             "odchylka " + unit_of(evaluation),
                             baseline_references(evaluation, p + 1));
    }
    return html + "</div>\n";
}

// Renders the first rows of the order, including combinations without a finite score. evaluated is
// the number of combinations a search went through, or 0 when the order holds everything that was
// evaluated.
std::string ranking_table(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                          std::size_t table_rows, std::uint64_t evaluated) {
    // Three counts can differ: rows shown, combinations kept in the order, and combinations
    // evaluated. With table_rows 200, an order of 1000 and evaluated 5000000, shown is 200 and
    // total 5000000, so the heading reads 200 of 5000000 and the note below says that the text
    // file holds the best 1000. The default table_rows of SIZE_MAX is cut to the size of the
    // order.
    const std::size_t shown = std::min(table_rows, order.size());
    const std::uint64_t total = evaluated > 0 ? evaluated : order.size();
    std::string html = shown == total
                           ? std::string("<h2>Cele poradi</h2>\n")
                           : "<h2>Poradi: nejlepsich " + std::to_string(shown) + " z " + std::to_string(total) +
                                 " kombinaci</h2>\n";
    // The first note needs rows left out of the table and an order that is complete; the second
    // applies when the order itself is a selection. When the table already shows a complete order,
    // neither is written.
    if (shown < order.size() && order.size() == total)
        html += "<p>Vsechny jsou v textovem souboru vedle teto stranky.</p>\n";
    else if (order.size() < total)
        html += "<p>Textovy soubor vedle teto stranky obsahuje nejlepsich " + std::to_string(order.size()) + ".</p>\n";
    // The header has two rows: the single columns span both, and each parameter spans four columns
    // that the second row names. The body has to emit its cells in the same sequence: seven fixed
    // ones, three more with a comparison, then four per parameter.
    html += "<div class=\"wide\"><table>\n<thead>\n<tr><th rowspan=\"2\">poradi</th>"
                       "<th rowspan=\"2\">kombinace</th><th rowspan=\"2\">deskriptory</th>"
                       "<th rowspan=\"2\">povodi</th><th rowspan=\"2\">bez daru</th><th rowspan=\"2\">skore [%]</th>"
                       "<th rowspan=\"2\">podil s darci</th>";
    // The same condition guards the matching cells in the body; changing one without the other
    // shifts the parameter columns against their headings.
    if (evaluation.comparison)
        html += "<th rowspan=\"2\">skore P5</th><th rowspan=\"2\">skore P95</th><th rowspan=\"2\">podil lepsi 1</th>";
    for (int p = 1; p <= evaluation.parameter_count; ++p)
        html += "<th colspan=\"4\">parametr " + xml_escaped(column_label(evaluation.parameter_names, p)) + "</th>";
    html += "</tr>\n<tr>";
    for (int p = 1; p <= evaluation.parameter_count; ++p)
        html += "<th>median [%]</th><th>prumer [%]</th><th>P90 [%]</th><th>nan/inf</th>";
    html += "</tr>\n</thead>\n<tbody>\n";
    // The rank is the position in the order plus one, whereas result.number is the combination's
    // own number and does not depend on the ranking.
    for (std::size_t rank = 0; rank < shown; ++rank) {
        const combination_result& result = evaluation.combinations[order[rank]];
        html += "<tr>" + cell(std::to_string(rank + 1)) + cell(std::to_string(result.number)) +
                cell(set_label(evaluation.descriptor_names, result), true) +
                cell(std::to_string(result.targets)) +
                cell(std::to_string(result.without_donors)) + cell(statistic_text(result.score)) +
                cell(statistic_text(result.share_with_donors));
        if (evaluation.comparison)
            html += cell(statistic_text(result.interval.p05)) + cell(statistic_text(result.interval.p95)) +
                    cell(statistic_text(result.share_first_lower));
        // Runs over the parameters of the result rather than up to parameter_count, so the row
        // fits the header when both agree. The median shown is score_median, the value
        // baseline_references takes for a scheme too, and not the plain median that the box plots
        // draw.
        for (const deviation_summary& parameter : result.parameters)
            html += cell(statistic_text(parameter.score_median)) + cell(statistic_text(parameter.mean)) +
                    cell(statistic_text(parameter.p90)) + cell(std::to_string(parameter.non_finite_count));
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table></div>\n";
}

}  // namespace

// The lookup result is dereferenced at once, so evaluation.deviations has to be a kind that
// find_deviation_kind knows. The text also goes into table headings without escaping, so a unit
// must not contain markup characters.
std::string unit_of(const run_evaluation& evaluation) {
    return std::string("[") + find_deviation_kind(evaluation.deviations)->unit + "]";
}

// parameter 0 selects the score and higher numbers select a parameter counted from 1, so parameter
// 3 reads parameters[2]. Values are passed on even when infinite or NaN; the charts decide how to
// treat those.
std::vector<chart_reference> baseline_references(const run_evaluation& evaluation, int parameter) {
    std::vector<chart_reference> references;
    if (!evaluation.comparison) return references;
    const run_comparison& comparison = *evaluation.comparison;
    // Starts at 1 because entry 0 is no reference line: the bars and boxes already stand for
    // combinations. is_baseline then drops whatever else in the list is not a baseline.
    for (std::size_t s = 1; s < comparison.schemes.size(); ++s) {
        const scheme_result& scheme = comparison.schemes[s];
        if (!is_baseline(scheme)) continue;
        const double value = parameter == 0 ? scheme.summary.score
                                            : scheme.summary.parameters[static_cast<std::size_t>(parameter) - 1].score_median;
        references.push_back({scheme_label(scheme, comparison), value});
    }
    return references;
}

// One row per scheme of the comparison, with score, interval and the median of each parameter. The
// figures are under the deviation measure of the evaluation, whose unit stands in the headings;
// verdict_section is the one that sets both measures side by side.
std::string comparison_section(const run_evaluation& evaluation) {
    if (!evaluation.comparison) return "";
    const run_comparison& comparison = *evaluation.comparison;
    // The label is escaped here because printf_text places it straight into the markup below.
    // Without a label the combination is named by its number.
    const std::string best = comparison.best_label.empty() ? "c. " + std::to_string(comparison.best_combination)
                                                           : "sada " + xml_escaped(comparison.best_label);
    std::string html = printf_text(
        "<h2>Srovnani se zakladnimi schematy</h2>\n<p>Nejlepsi kombinace (%s) a zakladni schemata na tychz "
        "cilovych povodich: regionalni median dava povodi median kalibrovanych parametru vsech ostatnich povodi "
        "(zadna informace o povodi), prostorova blizkost parametry nejblizsiho povodi po zemskem povrchu. Interval "
        "skore je 5. az 95. percentil z %d prevzorkovani cilu.</p>\n",
        best.c_str(), comparison.resamples);
    html += "<div class=\"wide\"><table>\n<thead>\n<tr><th>schema</th><th>povodi</th><th>bez daru</th><th>skore " + unit_of(evaluation) +
            "</th><th>podil s darci</th><th>skore P5</th><th>skore P95</th>";
    // The columns are counted on the first scheme, so the list must not be empty, and the rows
    // line up only if the schemes have equally many parameters.
    const std::size_t parameters = comparison.schemes.front().summary.parameters.size();
    for (std::size_t p = 1; p <= parameters; ++p)
        html += "<th>median " + xml_escaped(parameter_label(evaluation.parameter_names, static_cast<int>(p))) + " " +
                unit_of(evaluation) + "</th>";
    html += "</tr>\n</thead>\n<tbody>\n";
    for (const scheme_result& scheme : comparison.schemes) {
        html += "<tr>" + cell(scheme_label(scheme, comparison), true) + cell(std::to_string(scheme.summary.targets)) +
                cell(std::to_string(scheme.summary.without_donors)) + cell(statistic_text(scheme.summary.score)) +
                cell(statistic_text(scheme.summary.share_with_donors)) + cell(statistic_text(scheme.interval.p05)) +
                cell(statistic_text(scheme.interval.p95));
        for (const deviation_summary& parameter : scheme.summary.parameters)
            html += cell(statistic_text(parameter.score_median));
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table></div>\n";
}

// Sets the best combination and the other schemes side by side under both deviation measures,
// whichever one the rest of the page uses. The surrounding div is opened in the first string and
// closed in the return, so an early return in between would leave the page unbalanced.
std::string verdict_section(const run_evaluation& evaluation) {
    if (!evaluation.comparison) return "";
    const run_comparison& comparison = *evaluation.comparison;
    std::string html = printf_text(
        "<div style=\"border:2px solid #1a1a1a;padding:4px 12px;margin-bottom:16px\">\n<h2>Verdikt: nejlepsi "
        "kombinace c. %d proti zakladnim schematum</h2>\n<p>Podil je podil z %d prevzorkovani cilovych povodi "
        "(parovanych), v nichz ma nejlepsi kombinace ostre nizsi skore nez schema. Verdikt pri 95 %%: lepsi "
        "(podil alespon 0.95), horsi (nejvyse 0.05), jinak neprokazano. Oba zpusoby mereni odchylky: v %% "
        "kalibrovane hodnoty (procenta) a v %% rozpeti P5-P95 kalibrovanych hodnot (rozpeti).</p>\n",
        comparison.best_combination, comparison.resamples);
    if (!comparison.recommendation.empty())
        html += "<p><b>Doporuceni:</b> <code>" + xml_escaped(comparison.recommendation) + "</code></p>\n";
    // A count of 0 means that proximity takes no weighted mean of several catchments, and then the
    // sentence explaining the weights is left out.
    if (comparison.proximity_donors > 0)
        html += printf_text("<p>Prostorova blizkost k: vazeny prumer parametru %d nejblizsich povodi, vahy "
                            "1/vzdalenost jako u darcu.</p>\n",
                            comparison.proximity_donors);
    if (comparison.proximity) {
        std::string choice = proximity_choice_text(comparison);
        // Overwrites the first character so that the phrase can open a sentence. This needs a
        // phrase that is not empty and for which P is the right initial.
        choice[0] = 'P';
        html += "<p>" + xml_escaped(choice) + ".</p>\n";
    }
    html += "<table>\n<thead>\n<tr><th rowspan=\"2\">schema</th><th colspan=\"4\">procenta</th>"
            "<th colspan=\"4\">rozpeti</th></tr>\n<tr>";
    for (int measure = 0; measure < 2; ++measure) html += "<th>skore</th><th>90% interval</th><th>podil</th><th>verdikt</th>";
    html += "</tr>\n</thead>\n<tbody>\n";
    // The two lists are read with one index and the row label comes from the percent list, so both
    // must hold the same schemes in the same sequence.
    const std::vector<scheme_result>& percent = schemes_under(comparison, deviation_kind::percent);
    const std::vector<scheme_result>& spread = schemes_under(comparison, deviation_kind::spread);
    for (std::size_t s = 0; s < percent.size(); ++s) {
        html += "<tr>" + cell(scheme_label(percent[s], comparison), true);
        // Percent comes first and spread second, as in the heading; each fills four cells.
        for (const scheme_result* scheme : {&percent[s], &spread[s]}) {
            html += cell(statistic_text(scheme->summary.score)) +
                    cell(statistic_text(scheme->interval.p05) + " - " + statistic_text(scheme->interval.p95));
            // The first scheme has no share or verdict, but it still gets two blank cells per
            // measure to keep the columns aligned. The continue belongs to the inner loop, so the
            // spread half of the row still follows.
            if (s == 0) {
                html += cell("") + cell("", true);
                continue;
            }
            // Bold marks a decided verdict, better or worse; other states stay in plain type.
            const bool shown =
                scheme->verdict.state == verdict_state::better || scheme->verdict.state == verdict_state::worse;
            // The verdict cell is assembled by hand because cell would escape the bold tags.
            // verdict_word therefore reaches the page unescaped and must stay free of markup
            // characters.
            html += cell(statistic_text(scheme->verdict.share)) + std::string(shown ? "<td class=\"text\"><b>" : "<td class=\"text\">") +
                    verdict_word(scheme->verdict.state) + (shown ? "</b></td>" : "</td>");
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    // Names the baselines for which percent and spread lead to different verdicts, joined by
    // commas, together with the advice on which measure to follow. When the measures agree, the
    // paragraph is left out.
    const std::vector<std::string> differing = baselines_with_differing_verdicts(comparison);
    if (!differing.empty()) {
        std::string names;
        for (const std::string& name : differing) names += (names.empty() ? "" : ", ") + name;
        html += "<p><b>" + xml_escaped("Pozor: verdikty procent a rozpeti se lisi (proti " + names + "); " +
                                       measure_advice + ".") + "</b></p>\n";
    }
    return html + "</div>\n";
}

// The warnings are about percent deviations, so a page measured in spread has none, even when
// warnings_on_page is set.
std::string warning_section(const run_evaluation& evaluation) {
    if (!evaluation.warnings_on_page || evaluation.deviations != deviation_kind::percent) return "";
    // One line that names the parameters; it opens to the whole warnings.
    std::string warnings;
    std::string names;
    // Index p belongs to parameter p + 1. An empty warning means there is nothing to say about
    // that parameter, so the names in the summary line match the warnings inside.
    for (std::size_t p = 0; p < evaluation.spreads.size(); ++p) {
        const std::string warning =
            parameter_warning(static_cast<int>(p) + 1, evaluation.spreads[p], evaluation.parameter_names);
        if (warning.empty()) continue;
        // Each warning is escaped before the line breaks are put between them; escaping the joined
        // text would turn the breaks into visible characters. The names contain no markup and are
        // escaped once, with the whole summary.
        warnings += (warnings.empty() ? "" : "<br>\n") + xml_escaped("Pozor: " + warning + ".");
        names += (names.empty() ? "" : ", ") + parameter_label(evaluation.parameter_names, static_cast<int>(p) + 1);
    }
    if (warnings.empty()) return "";
    return "<details style=\"border-left:4px solid #1a1a1a;padding-left:8px\"><summary>" +
           xml_escaped("Pozor: procentni odchylky parametru " + names +
                       " jsou nespolehlive (hodnoty blizke 0 nebo menici znamenko); odchylku v % rozpeti dava volba "
                       "--odchylka rozpeti") +
           "</summary>\n<p>" + warnings + "</p>\n</details>\n";
}

// The title is escaped, while the body is inserted as finished markup, so callers must have
// escaped their texts. The page declares UTF-8, and names coming from the data have to be in that
// encoding to read correctly.
std::string html_page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + xml_escaped(title) +
           "</title>\n<style>\n" + page_style + "</style>\n</head>\n<body>\n<h1>" + xml_escaped(title) + "</h1>\n" +
           body + "</body>\n</html>\n";
}

// Default additions have evaluated 0 and no sections, which makes the order count as the full set
// of combinations.
std::string report_page_html(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                             const std::string& heading, std::size_t table_rows) {
    return report_page_html(evaluation, order, heading, table_rows, page_additions{});
}

std::string report_page_html(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                             const std::string& heading, std::size_t table_rows, const page_additions& additions) {
    // For a search the line gives both numbers, for example 5000000 evaluated and the best 1000
    // kept; otherwise the number of combinations held is also the number evaluated.
    const std::string counts =
        additions.evaluated > 0
            ? std::to_string(additions.evaluated) + ", ponechano nejlepsich " + std::to_string(evaluation.combinations.size())
            : std::to_string(evaluation.combinations.size());
    std::string html = verdict_section(evaluation) + "<p>Kombinaci: " + counts +
            ", parametru modelu: " + std::to_string(evaluation.parameter_count) +
            ". Skore kombinace je prumer medianu absolutnich procentnich odchylek prenesenych parametru od "
            "kalibrovanych, vzaty pres vsechny parametry: cim mensi, tim lepe kombinace deskriptoru prenasi "
            "parametry. Povodi bez daru se do medianu pocita jako nekonecna odchylka (prenos tam selhal), takze "
            "kombinace, ktera nenajde darce pro polovinu povodi nebo vice, ma skore inf a radi se za vsechny "
            "s konecnym skore. Povodi s darci, jehoz odchylka neni konecna (kalibrovana hodnota 0), se do medianu "
            "parametru nepocita; sloupec nan/inf pocita vsechny nekonecne odchylky. Sloupec podil s darci udava, "
            "pro jakou cast povodi kombinace darce nasla. Krabicove grafy ukazuji jen konecne odchylky.</p>\n";
    // The paragraph above speaks of percent deviations; for the spread measure this one adds how a
    // deviation is converted. With a percent deviation of 50, a calibrated value of 2 and a P95 -
    // P5 range of 4, the result is 50 * 2 / 4 = 25.
    if (evaluation.deviations == deviation_kind::spread)
        html += "<p>Odchylky jsou v teto zprave v % rozpeti kalibrovanych hodnot parametru (volba --odchylka "
                "rozpeti): procentni odchylka krat |kalibrovana hodnota| deleno rozpetim P95 - P5 kalibrovanych "
                "hodnot parametru pres povodi, ktera mohou byt darci.</p>\n";
    // The warning stands before the charts so that it is read ahead of the figures it concerns.
    // additions.sections is finished markup and goes in unescaped, between the box plots and the
    // map.
    html += warning_section(evaluation);
    html += bar_chart_section(evaluation, order);
    html += comparison_section(evaluation);
    html += box_plot_section(evaluation, order);
    html += additions.sections;
    html += map_section(evaluation);
    // Passes the evaluated count on, so that the table heading agrees with the count in the
    // opening paragraph.
    html += ranking_table(evaluation, order, table_rows, additions.evaluated);
    return html_page(heading + " - metoda " + evaluation.method_tag, html);
}
