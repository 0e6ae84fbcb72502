/*
 * Builds the map part of the report page: one map colours the targets of the mapped combination by
 * error, a second shows whether it or a baseline scheme has the smaller error at each target.
 * map_section decides which maps appear and writes the text around them. error_map and verdict_map
 * turn per-target values into points whose category is an index into a list of labels and fills,
 * so the order of each list must match the code that computes the index.
 */
#include "pages/map_section.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "pages/report_page.h"
#include "pages/svg_map.h"
#include "scoring/percentile.h"

namespace {

// Light to dark: the larger the error, the darker and redder.
const char* const error_fills[] = {"#fed98e", "#fe9929", "#ec7014", "#cc4c02", "#7f2704"};
// Must equal the number of error_fills, which are indexed up to error_classes - 1. The page text
// speaks of fifths, so a change here also needs new wording there.
constexpr int error_classes = 5;
const char* const failure_fill = "#1a1a1a";
const char* const no_value_fill = "#9e9e9e";

const char* const better_fill = "#2166ac";
const char* const worse_fill = "#e66101";
const char* const same_fill = "#b0b0b0";
const char* const unknown_fill = "#6a3d9a";

std::string id_text(double id) { return "ID " + fixed_text(id, 0); }

// The edges of the quantile classes of the finite errors: their least and
// greatest value and the quantiles between, equal edges once.
std::vector<double> class_edges(const std::vector<double>& errors) {
    std::vector<double> finite;
    for (const double error : errors)
        if (std::isfinite(error)) finite.push_back(error);
    std::sort(finite.begin(), finite.end());
    std::vector<double> edges;
    if (finite.empty()) return edges;
    for (int k = 0; k <= error_classes; ++k) {
        // The percentiles run 0, 20, 40, 60, 80, 100, so six distinct edges bound five classes.
        const double edge = sorted_percentile(finite, 100 * k / error_classes);
        // Many equal errors would give classes of no width; keeping only rising edges merges them.
        // If every finite error is 3, the single edge 3 remains.
        if (edges.empty() || edge > edges.back()) edges.push_back(edge);
    }
    return edges;
}

// A finite error's class: the first whose upper edge it does not exceed.
int class_of(double error, const std::vector<double>& edges) {
    // One edge or none still counts as one class, the same rule as in error_categories; the two
    // must agree, since this result indexes that list.
    const std::size_t classes = std::max<std::size_t>(edges.size(), 2) - 1;
    // The last class is not tested, so it takes whatever exceeds the inner edges. With edges 1, 2,
    // 4 an error of 2 falls in class 0 and 2.5 in class 1. With a single edge the loop does not
    // run, and edges[1] is not read.
    for (std::size_t c = 0; c + 1 < classes; ++c)
        if (error <= edges[c + 1]) return static_cast<int>(c);
    return static_cast<int>(classes) - 1;
}

std::vector<map_category> error_categories(const std::vector<double>& edges, const std::string& unit) {
    std::vector<map_category> categories;
    const std::size_t classes = std::max<std::size_t>(edges.size(), 2) - 1;
    // Without a finite error there are no edges, and the list holds just the two categories added
    // after the loop.
    for (std::size_t c = 0; c < classes && !edges.empty(); ++c) {
        // Spreads the classes over the whole range of fills: three classes take fills 0, 2 and 4,
        // two take 0 and 4. A lone class takes the lightest, which also avoids a division by zero.
        const std::size_t fill = classes == 1 ? 0 : c * (error_classes - 1) / (classes - 1);
        const double upper = edges.size() == 1 ? edges[0] : edges[c + 1];
        categories.push_back({fixed_text(edges[c], 2) + " az " + fixed_text(upper, 2) + " " + unit, error_fills[fill]});
    }
    // These two stay last and in this order: error_map finds them by counting back from the end of
    // the list.
    categories.push_back({"bez daru (prenos selhal)", failure_fill});
    categories.push_back({"bez konecne odchylky", no_value_fill});
    return categories;
}

std::string error_map(const mapped_targets& targets, const std::string& scheme, const std::string& unit) {
    const std::vector<double> errors = target_errors(targets.scheme);
    const std::vector<double> edges = class_edges(errors);
    const std::vector<map_category> categories = error_categories(edges, unit);
    const int failure = static_cast<int>(categories.size()) - 2;
    // Drawn from the smallest error up, failures last: where the transfer
    // fails lies on top.
    std::vector<std::size_t> order(errors.size());
    std::iota(order.begin(), order.end(), 0);
    // NaN compares false with everything and would break the ordering the sort needs, so it ranks
    // as minus infinity and is drawn first, at the bottom. Failures are infinite and so sort to
    // the end.
    const auto rank = [&](std::size_t t) { return std::isnan(errors[t]) ? -INFINITY : errors[t]; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    std::vector<map_point> points;
    for (const std::size_t t : order) {
        map_point point{targets.latitude[t], targets.longitude[t], 0, false, id_text(targets.ids[t]), ""};
        if (std::isnan(errors[t])) point.category = failure + 1;
        else if (std::isinf(errors[t])) point.category = failure, point.ring = true;
        else point.category = class_of(errors[t], edges), point.tip = fixed_text(errors[t], 2) + " " + unit;
        // Points without a finite error have no figure to show, so their tip is the label of their
        // category.
        if (point.tip.empty()) point.tip = categories[static_cast<std::size_t>(point.category)].label;
        points.push_back(std::move(point));
    }
    return map_svg("Odchylka kombinace " + scheme + " na cilovych povodich", points, categories,
                   "odchylka povodi: median jeho konecnych odchylek parametru " + unit +
                       ", tridy po petinach povodi",
                   "");
}

std::string verdict_map(const mapped_targets& targets, const target_outcomes& baseline, const std::string& scheme,
                        const std::string& baseline_label) {
    const std::vector<target_verdict> verdicts = target_verdicts(target_errors(targets.scheme), target_errors(baseline));
    // Indexed by the value of target_verdict, so the entries must stay in the order of its
    // enumerators.
    const std::vector<map_category> categories{{"lepsi " + scheme, better_fill},
                                               {"lepsi " + baseline_label, worse_fill},
                                               {"stejne", same_fill},
                                               {"nelze porovnat", unknown_fill}};
    std::vector<map_point> points;
    for (std::size_t t = 0; t < verdicts.size(); ++t) {
        const int category = static_cast<int>(verdicts[t]);
        // The ring follows has_donors, not the verdict, so it marks a target without donors
        // whatever its colour.
        points.push_back({targets.latitude[t], targets.longitude[t], category, targets.scheme.has_donors[t] == 0,
                          id_text(targets.ids[t]), categories[static_cast<std::size_t>(category)].label});
    }
    return map_svg(scheme + " proti schematu " + baseline_label + " po povodich", points, categories,
                   "ktere schema ma na povodi mensi odchylku", "bez daru kombinace " + scheme);
}

}  // namespace

std::string map_section(const run_evaluation& evaluation) {
    // Without mapped targets the section is left out, heading included.
    if (!evaluation.mapped) return "";
    const mapped_targets& targets = *evaluation.mapped;
    const std::string unit = unit_of(evaluation);
    const std::string scheme = "c. " + std::to_string(targets.combination);
    std::string html = "<h2>Mapa cilovych povodi</h2>\n";
    html += printf_text(
        "<p>Kazdy bod je cilove povodi nejlepsi kombinace (%s) v miste svych souradnic (zemepisna delka zkracena "
        "kosinem prumerne sirky, aby tvary ve strednich sirkach zustaly). Odchylka povodi je median jeho konecnych "
        "odchylek parametru %s, tedy obdoba skore vzata pres parametry jednoho povodi; barevne tridy deli povodi s "
        "konecnou odchylkou na petiny, takze je odlehle hodnoty neroztahnou. Povodi bez daru (prenos selhal) jsou "
        "cerna. Tytez udaje jsou v souboru GeoJSON vedle teto stranky.</p>\n",
        scheme.c_str(), unit.c_str());
    const std::string first_map = error_map(targets, scheme, unit);
    // An empty map means no target could be placed; the second map uses the same coordinates, so
    // it is skipped too.
    if (first_map.empty()) return html + "<p>Zadne cilove povodi nema platne souradnice.</p>\n";
    html += first_map;
    const target_outcomes* baseline = baseline_outcomes_named(targets, verdict_baseline);
    // The error map stands alone when the evaluation holds no outcomes for the baseline.
    if (baseline == nullptr) return html;
    std::string baseline_label = verdict_baseline;
    // Only the label shown loses its underscores; the lookup above needs the name as it is.
    std::replace(baseline_label.begin(), baseline_label.end(), '_', ' ');
    html += printf_text(
        "<p>Druha mapa porovnava na kazdem povodi odchylku kombinace %s s odchylkou schematu %s (tataz mira): "
        "mensi vyhrava, povodi bez daru prohrava s kazdou konecnou odchylkou. Krouzek oznacuje povodi, kde "
        "kombinace nema darce.</p>\n",
        scheme.c_str(), baseline_label.c_str());
    return html + verdict_map(targets, *baseline, scheme, baseline_label);
}
