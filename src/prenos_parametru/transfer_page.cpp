/*
 * Builds the HTML page that shows the transfer on a map: the donors, the ungauged catchments and a
 * line for each link between them. Points refer to their legend entry by category number, so the
 * points and the list of categories must be made with the same far_computed flag. A catchment
 * without parameters still gets a point but adds neither donors nor lines.
 */
#include "prenos_parametru/transfer_page.h"

#include <set>

#include "common/number_format.h"
#include "common/printf_text.h"
#include "pages/report_page.h"
#include "pages/svg_map.h"
#include "prenos_parametru/donor_weights.h"

namespace {

// The categories of the map's points, in the legend's order.
enum category : int { donor = 0, ungauged = 1, without_parameters = 2, far = 3 };

// The entries must stand in the order of the category enum, whose values serve as positions in
// this list.
std::vector<map_category> categories_of(bool far_computed) {
    std::vector<map_category> categories{{"pozorovane povodi, darce", "#4daf4a"},
                                         {"nepozorovane povodi", "#2166ac"},
                                         {"nepozorovane povodi bez parametru", "#1a1a1a"}};
    // Added last, so leaving it out does not shift the other entries. No point refers to it then,
    // because ungauged_point picks the far category under the same flag.
    if (far_computed) categories.push_back({"nepozorovane povodi daleko od pozorovanych", "#d7301f"});
    return categories;
}

// IDs are held as doubles; zero decimals print 101.0 as "ID 101".
std::string id_text(double id) { return "ID " + fixed_text(id, 0); }

// Each source once, in the order first met, under the ungauged catchments.
std::vector<map_point> donor_points(const std::vector<transferred_catchment>& catchments,
                                    const catchment_positions& positions) {
    std::vector<map_point> points;
    std::set<double> seen;
    for (const transferred_catchment& catchment : catchments) {
        if (catchment.source == parameter_source::none) continue;
        for (const screening_record& source : catchment.sources) {
            // insert reports false for an ID already present, so a shared donor is drawn once:
            // sources 5, 7 and then 7, 9 give the points 5, 7, 9. IDs are compared exactly.
            if (!seen.insert(source.id).second) continue;
            const geo_position& where = positions.gauged.at(source.id);
            points.push_back({where.latitude, where.longitude, donor, false, id_text(source.id), "darce"});
        }
    }
    return points;
}

map_point ungauged_point(const transferred_catchment& catchment, const geo_position& where, bool far_computed) {
    map_point point{where.latitude, where.longitude, ungauged, false, id_text(catchment.id), ""};
    point.tip = printf_text("pocet daru %d", catchment.donor_count);
    // Missing parameters take precedence over being far: such a catchment keeps its own category
    // and ring, and only the percentile in its tip tells how distant it is.
    if (catchment.source == parameter_source::none) {
        point.category = without_parameters;
        point.ring = true;
        point.tip += ", bez parametru";
    } else if (far_computed && catchment.far) {
        point.category = far;
    }
    if (far_computed) point.tip += ", percentil minimalni vzdalenosti " + fixed_text(catchment.distance_percentile, 1);
    return point;
}

// Makes one line per pair of catchment and source, so a donor shared by three catchments gets
// three lines though only one point. Catchments and ungauged positions must have the same order,
// as they are matched by index.
std::vector<map_line> link_lines(const std::vector<transferred_catchment>& catchments,
                                 const catchment_positions& positions) {
    std::vector<map_line> lines;
    for (std::size_t c = 0; c < catchments.size(); ++c) {
        const transferred_catchment& catchment = catchments[c];
        if (catchment.source == parameter_source::none) continue;
        const geo_position& here = positions.ungauged[c];
        const std::vector<double> weights = normalised_weights(catchment.sources);
        for (std::size_t i = 0; i < catchment.sources.size(); ++i) {
            const geo_position& there = positions.gauged.at(catchment.sources[i].id);
            lines.push_back({here.latitude, here.longitude, there.latitude, there.longitude, link_width(weights[i])});
        }
    }
    return lines;
}

}  // namespace

// Maps a weight from 0 to 1 linearly onto a width from 0.6 to 3.0, so even a negligible donor
// keeps a visible line: a weight of 0.25 gives 1.2, and a single donor with weight 1 gives 3.0.
double link_width(double weight) { return 0.6 + 2.4 * weight; }

std::string transfer_page_html(const std::vector<transferred_catchment>& catchments,
                               const catchment_positions& positions, const transfer_page_heading& heading,
                               bool far_computed) {
    std::vector<map_point> points = donor_points(catchments, positions);
    // Counted before the ungauged points join the same list; afterwards the size would cover both
    // kinds.
    const std::size_t donors = points.size();
    for (std::size_t c = 0; c < catchments.size(); ++c)
        points.push_back(ungauged_point(catchments[c], positions.ungauged[c], far_computed));
    // A combination number of 0 marks a set given with --sada, which has no number in the list;
    // number 12 reads "c. 12".
    const std::string scheme = heading.combination > 0 ? "c. " + std::to_string(heading.combination)
                                                       : std::string("zadana volbou --sada");
    // This text is a format string, so a literal percent sign in it would have to be doubled. The
    // counts are cast because %d expects an int, not a size_t.
    std::string body = printf_text(
        "<p>Kombinace deskriptoru %s (%s), nepozorovanych povodi: %d, pozorovanych povodi, z nichz parametry "
        "prisly: %d. Cara vede od nepozorovaneho povodi ke kazdemu povodi, z nehoz prisly jeho parametry; jeji "
        "sirka roste s normovanou vahou darce (1/d deleno souctem 1/d pres darce povodi). Zemepisna delka je "
        "zkracena kosinem prumerne sirky. Tytez udaje jsou v souboru GeoJSON vedle teto stranky.</p>\n",
        scheme.c_str(), heading.descriptors.c_str(), static_cast<int>(catchments.size()), static_cast<int>(donors));
    // The far flag arrives already decided, so the percentile named in this sentence is plain text
    // and has to be kept in step with the rule that sets the flag.
    if (far_computed)
        body += "<p>Cervena jsou povodi daleko od pozorovanych: jejich minimalni vzdalenost lezi nad 95. percentilem "
                "minimalnich vzdalenosti pozorovanych povodi leave-one-out, prenos je tam extrapolaci.</p>\n";
    const std::string map = map_svg("Nepozorovana povodi a jejich darci", points, categories_of(far_computed),
                                    "povodi", "", link_lines(catchments, positions),
                                    "cara k darci, sirka podle vahy");
    // An empty map text is taken to mean that no point could be drawn, and the page then says so
    // instead of showing a heading with nothing below it.
    body += map.empty() ? "<p>Zadne povodi nema platne souradnice.</p>\n" : "<h2>Mapa darcu</h2>\n" + map;
    return html_page("Prenos parametru na nepozorovana povodi - metoda " + heading.method_tag + ", kombinace " + scheme,
                     body);
}
