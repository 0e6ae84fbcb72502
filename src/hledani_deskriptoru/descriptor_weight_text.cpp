/*
 * Turns the rows of descriptor weights into a tab-separated file text and into an HTML section
 * with two bar charts. The first row stands for the whole search and the rows after it for one
 * descriptor each. The file text tells the first row by its column 0, the section and the charts
 * by its position, so both hold only while the row of every combination comes first. Its counts
 * are also the wholes from which the charts take their percentages.
 */
#include "hledani_deskriptoru/descriptor_weight_text.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "data/column_names.h"
#include "data/location_member.h"
#include "pages/svg_chart.h"
#include "ranking/report_text.h"

namespace {

// Limits the bars of a chart and nothing else: the file text still lists all the rows.
constexpr std::size_t chart_descriptors = 30;

// An empty whole gives 0 instead of the NaN of 0/0, so a bar always has a finite length. 5 of 20
// gives 25.
double share_percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// The descriptors with the greatest count, as bars of their share of the whole.
std::string share_chart(const std::vector<descriptor_weight>& rows, std::uint64_t descriptor_weight::*counted,
                        const std::string& axis_title, const column_names& names) {
    // Pointers into rows, so that sorting moves no descriptor_weight; they are used only within
    // this call.
    std::vector<const descriptor_weight*> ranked;
    for (std::size_t i = 1; i < rows.size(); ++i) ranked.push_back(&rows[i]);
    // The stable sort leaves descriptors with equal counts in the order of rows, so the chart is
    // the same from run to run: counts 7, 9, 7 come out as second, first, third. The cut to the
    // bar limit must follow the sort, or it would drop descriptors by their place in the pool.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const descriptor_weight* a, const descriptor_weight* b) { return a->*counted > b->*counted; });
    if (ranked.size() > chart_descriptors) ranked.resize(chart_descriptors);
    std::vector<chart_bar> bars;
    for (const descriptor_weight* row : ranked) {
        // Without names an ordinary column is labelled by its number, but a location member goes
        // to column_label even then.
        const std::string label = names.empty() && !is_location_member(row->column)
                                      ? "sloupec " + std::to_string(row->column)
                                      : column_label(names, row->column);
        // The same member is read from the descriptor's row and from the first row, so part and
        // whole always belong to the same selection of combinations.
        bars.push_back({label, share_percent(row->*counted, rows.front().*counted)});
    }
    return bar_chart_svg(bars, axis_title, {}, names.empty() ? usual_label_room : named_label_room);
}

}  // namespace

std::string descriptor_weight_file_text(const std::vector<descriptor_weight>& rows, int keep_best,
                                        const column_names& names) {
    // Decides both the header and the cells of the rows; the two must agree, or the columns shift
    // against their titles.
    const bool named = !names.empty();
    std::string text = named ? "sloupec\tnazev\t" : "sloupec\t";
    text += "kombinaci\ts_konecnym_skore\tnejlepsi_skore_s\tnejlepsi_skore_bez\tv_nejlepsim_1_procentu\tv_nejlepsich_" +
            std::to_string(keep_best);
    // The titles follow the order of summary_percentiles, and the values below are written in
    // array order, so kvantil_1 stands over percentiles[0].
    for (const int percent : summary_percentiles) text += "\tkvantil_" + std::to_string(percent);
    text += '\n';
    for (const descriptor_weight& row : rows) {
        text += row.column == 0 ? std::string("vse") : columns_text({row.column});
        if (named) text += '\t' + (row.column == 0 ? std::string("vse") : column_label(names, row.column));
        text += '\t' + std::to_string(row.combinations) + '\t' + std::to_string(row.finite) + '\t' +
                statistic_text(row.best_with) + '\t' + statistic_text(row.best_without) + '\t' +
                std::to_string(row.in_best_percent) + '\t' + std::to_string(row.in_best_kept);
        for (const double value : row.percentiles) text += '\t' + statistic_text(value);
        text += '\n';
    }
    return text;
}

std::string descriptor_weight_section(const std::vector<descriptor_weight>& rows, int size, int keep_best,
                                      const column_names& names) {
    const descriptor_weight& all = rows.front();
    // The first row is no descriptor. rows must hold at least that row, since front() is read
    // above and an unsigned size of 0 would wrap here.
    const std::size_t pool = rows.size() - 1;
    std::string html = "<h2>Vaha deskriptoru</h2>\n";
    html += printf_text("<p>Spocteno %llu kombinaci, s konecnym skore %llu, nejlepsi skore %s. Kvantily skore "
                        "(horni meze pasem histogramu, ktera jsou siroka nejvyse 0.4 %%):",
                        static_cast<unsigned long long>(all.combinations), static_cast<unsigned long long>(all.finite),
                        statistic_text(all.best_with).c_str());
    for (std::size_t i = 0; i < summary_percentiles.size(); ++i)
        html += printf_text("%s %d %% %s", i == 0 ? "" : ",", summary_percentiles[i],
                            statistic_text(all.percentiles[i]).c_str());
    // A descriptor lies in size/pool of all the sets of that size, which is the share to expect if
    // the choice made no difference: for sets of 4 from 20 it is 969 of 4845, printed as 20.00.
    html += printf_text(".</p>\n<p>Nejlepsi 1 %% jsou kombinace se skore do %s (%llu kombinaci); nejlepsich %llu jsou "
                        "prvni kombinace poradi nize. Grafy ukazuji, kolik z nich deskriptor obsahuje. Kdyby na "
                        "deskriptorech nezalezelo, obsahoval by kazdy %s %% z nich (%d z %zu).</p>\n",
                        statistic_text(all.percentiles[0]).c_str(),
                        static_cast<unsigned long long>(all.in_best_percent),
                        static_cast<unsigned long long>(all.in_best_kept),
                        fixed_text(share_percent(static_cast<std::uint64_t>(size), pool), 2).c_str(), size, pool);
    html += share_chart(rows, &descriptor_weight::in_best_percent, "podil v nejlepsim 1 % kombinaci [%]", names);
    html += share_chart(rows, &descriptor_weight::in_best_kept,
                        "podil v nejlepsich " + std::to_string(keep_best) + " kombinacich [%]", names);
    return html;
}
