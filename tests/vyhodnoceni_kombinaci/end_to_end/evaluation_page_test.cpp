// The HTML page of the example run: self-contained, its charts in rank order,
// the whole ranking as a table, and charts that a real SVG renderer draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "end_to_end/comparison_fixture.h"
#include "end_to_end/fixture.h"
#include "end_to_end/tool_run.h"

namespace {

std::string example_page() {
    working_folder folder;
    write_example_run(folder, "MD", 1);
    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0) << run.err;
    return folder.read("output_data/vyhodnoceni_MD.html");
}

std::vector<std::string> inline_svgs(const std::string& html) {
    std::vector<std::string> svgs;
    for (std::size_t start = html.find("<svg "); start != std::string::npos; start = html.find("<svg ", start + 1)) {
        const std::size_t end = html.find("</svg>", start);
        if (end == std::string::npos) break;
        svgs.push_back(html.substr(start, end + 6 - start));
    }
    return svgs;
}

// Each text occurs behind the one before it.
void expect_in_order(const std::string& markup, const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = markup.find(text, from);
        ASSERT_NE(at, std::string::npos) << text << " not found behind the texts before it";
        from = at + text.size();
    }
}

// The value of an attribute of an element ("" when it has none).
std::string attribute(const std::string& element, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size();
    return element.substr(start, element.find('"', start) - start);
}

// An attribute of every element of a kind that carries a mark, such as
// (rect, width, fill="#4f76ad"), in document order.
std::vector<double> attribute_of_marked(const std::string& markup, const std::string& kind, const std::string& name,
                                        const std::string& mark) {
    std::vector<double> numbers;
    for (std::size_t at = markup.find("<" + kind + " "); at != std::string::npos;
         at = markup.find("<" + kind + " ", at + 1)) {
        const std::string element = markup.substr(at, markup.find('>', at) - at);
        if (element.find(mark) != std::string::npos) numbers.push_back(std::stod(attribute(element, name)));
    }
    return numbers;
}

TEST(EvaluationPage, IsSelfContained) {
    const std::string html = example_page();
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n")) << html.substr(0, 40);
    EXPECT_TRUE(html.ends_with("</html>\n"));
    for (const char* outside : {"<script", "<link", "<img", "<iframe", "src=", "href=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    // The only address is the SVG namespace, which is a name, not a download.
    const std::string svg_namespace = "xmlns=\"http://www.w3.org/2000/svg\"";
    std::size_t addresses = 0;
    for (std::size_t at = html.find("http"); at != std::string::npos; at = html.find("http", at + 1)) {
        ++addresses;
        EXPECT_EQ(html.compare(at - 7, svg_namespace.size(), svg_namespace), 0) << html.substr(at - 7, 60);
    }
    EXPECT_EQ(addresses, inline_svgs(html).size());
}

TEST(EvaluationPage, ChartsShowTheScoredCombinationsInRankOrder) {
    const std::vector<std::string> svgs = inline_svgs(example_page());
    // A bar chart and one box plot per parameter; combination 3 has no score.
    ASSERT_EQ(svgs.size(), 3u);

    const std::string& bars = svgs[0];
    expect_in_order(bars, {">c. 2: 3 4<", ">c. 5: 2 3<", ">c. 1: 1 2<", ">c. 4: 1 3<",
                           ">skore = prumer medianu odchylek parametru [%]<"});
    EXPECT_EQ(bars.find("c. 3:"), std::string::npos);
    // Bar lengths in proportion to the scores 22.5, 25, 32.5, 32.5.
    const std::vector<double> widths = attribute_of_marked(bars, "rect", "width", "fill=\"#4f76ad\"");
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_NEAR(widths[0] / widths[1], 22.5 / 25.0, 0.001);
    EXPECT_NEAR(widths[1] / widths[2], 25.0 / 32.5, 0.001);
    EXPECT_EQ(widths[2], widths[3]);

    for (int p = 1; p <= 2; ++p) {
        const std::string& boxes = svgs[static_cast<std::size_t>(p)];
        expect_in_order(boxes, {">parametr " + std::to_string(p) + "<", ">odchylka [%]<", ">c. 2<", ">poradi 1<",
                                ">c. 5<", ">c. 1<", ">c. 4<", ">poradi 4<"});
        EXPECT_EQ(boxes.find(">c. 3<"), std::string::npos);
    }
    // Parameter 2: the boxes show the finite deviations, medians 25, 30, 30,
    // 30; a higher value is drawn higher up, at a smaller y.
    const std::vector<double> median_y =
        attribute_of_marked(svgs[2], "line", "y1", "stroke=\"#1f3a60\" stroke-width=\"3.0\"");
    ASSERT_EQ(median_y.size(), 4u);
    EXPECT_GT(median_y[0], median_y[1]);
    EXPECT_EQ(median_y[1], median_y[2]);
    EXPECT_EQ(median_y[2], median_y[3]);
}

TEST(EvaluationPage, TableListsTheWholeRanking) {
    const std::string html = example_page();
    const std::string table = html.substr(html.find("<tbody>"));
    expect_in_order(table,
                    {"<tr><td>1</td><td>2</td><td class=\"text\">3 4</td><td>4</td><td>0</td><td>22.5000</td>"
                     "<td>1.0000</td><td>20.0000</td><td>20.0000</td><td>32.0000</td><td>0</td>"
                     "<td>25.0000</td><td>25.0000</td><td>37.0000</td><td>0</td></tr>\n",
                     "<tr><td>2</td><td>5</td>",
                     "<tr><td>3</td><td>1</td><td class=\"text\">1 2</td><td>4</td><td>1</td><td>32.5000</td>"
                     "<td>0.7500</td><td>25.0000</td>", "<tr><td>4</td><td>4</td>",
                     "<tr><td>5</td><td>3</td><td class=\"text\">2 4</td><td>0</td><td>0</td><td>nan</td>"
                     "<td>nan</td><td>nan</td><td>nan</td><td>nan</td><td>0</td><td>nan</td><td>nan</td><td>nan</td><td>0</td></tr>\n",
                     "</tbody>"});
}

// With the comparison (comparison_fixture.h, figures in comparison_test.cpp):
// whiskers from P5 to P95 on the bars, the baselines' scores as dashed lines
// on the bar chart and their medians on each parameter's chart, the schemes
// as a table, and the three columns in the ranking table.
TEST(EvaluationPage, ComparisonDrawsWhiskersAndReferenceLines) {
    working_folder folder;
    write_comparison_run(folder);
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--souradnice", "2,3", "--prevzorkovani", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string html = folder.read("output_data/vyhodnoceni_MD.html");
    const std::vector<std::string> svgs = inline_svgs(html);
    ASSERT_EQ(svgs.size(), 5u);  // and the two maps (docs/maps.md, "Maps and GeoJSON")

    // The bar of c. 1 (score 25) gives the axis' origin and scale.
    const std::string& bars = svgs[0];
    const double left = attribute_of_marked(bars, "rect", "x", "fill=\"#4f76ad\"").at(0);
    const double per_unit = attribute_of_marked(bars, "rect", "width", "fill=\"#4f76ad\"").at(0) / 25.0;
    const auto x_of = [&](double value) { return left + per_unit * value; };
    const auto has_line_at = [](const std::vector<double>& xs, double x) {
        for (const double at : xs)
            if (std::abs(at - x) < 0.11) return true;
        return false;
    };
    const std::vector<double> dashed = attribute_of_marked(bars, "line", "x1", "stroke-dasharray");
    // Spatial proximity with 5 donors scores 57.0554, at its cross-validated k
    // and rule 72.3132 (comparison_test.cpp).
    ASSERT_EQ(dashed.size(), 4u);
    EXPECT_NEAR(dashed[0], x_of(84.375), 0.11);
    EXPECT_NEAR(dashed[1], x_of(118.75), 0.11);
    EXPECT_NEAR(dashed[2], x_of(57.0554), 0.11);
    EXPECT_NEAR(dashed[3], x_of(72.3132), 0.11);
    expect_in_order(bars, {">regionalni median 84.38<", ">prostorova blizkost 118.75<", ">prostorova blizkost k 57.06<",
                           ">prostorova blizkost krizova 72.31<"});
    // Whiskers of the five bars in rank order: [26, 30], [20, 20], [30, 35], [30, 45], [62, 100].
    const std::vector<double> starts = attribute_of_marked(bars, "line", "x1", "stroke=\"#1a1a1a\" stroke-width=\"1.5\"");
    const std::vector<double> ends = attribute_of_marked(bars, "line", "x2", "stroke=\"#1a1a1a\" stroke-width=\"1.5\"");
    for (const auto& [low, high] : {std::pair{26.0, 30.0}, {20.0, 20.0}, {30.0, 35.0}, {30.0, 45.0}, {62.0, 100.0}}) {
        EXPECT_TRUE(has_line_at(starts, x_of(low))) << low;
        EXPECT_TRUE(has_line_at(ends, x_of(high))) << high;
    }

    expect_in_order(svgs[1], {">parametr 1<", ">regionalni median 62.50<", ">prostorova blizkost 62.50<",
                              ">prostorova blizkost k 50.09<", ">prostorova blizkost krizova 57.70<"});
    expect_in_order(svgs[2], {">parametr 2<", ">regionalni median 106.25<", ">prostorova blizkost 175.00<",
                              ">prostorova blizkost k 64.02<", ">prostorova blizkost krizova 86.93<"});
    for (std::size_t p = 1; p <= 2; ++p)
        EXPECT_EQ(attribute_of_marked(svgs[p], "line", "y1", "stroke-dasharray").size(), 8u);  // 4 lines, 4 legend marks

    // The verdicts come first on the page, both measures side by side
    // (comparison_test.cpp): against the median 0.8 in both, not shown;
    // against spatial proximity 1.0, better.
    expect_in_order(html, {"<body>\n<h1>", "<h2>Verdikt: nejlepsi kombinace c. 1 proti zakladnim schematum</h2>",
                           "<p><b>Doporuceni:</b> <code>prenos_parametru --kombinace 1</code></p>",
                           "<p>Prostorova blizkost krizova: pocet nejblizsich povodi k (1 az 20) a slouceni parametru "
                           "vybrane v kazde z 4 skupin cilu na cilech ostatnich skupin (2 prumer, 4 prumer, 2 prumer, "
                           "4 prumer); na vsech cilech 4 prumer.</p>",
                           "<tr><td class=\"text\">regionalni median</td><td>84.3750</td><td>22.5000 - 60.0000</td>"
                           "<td>0.8000</td><td class=\"text\">neprokazano</td><td>50.5051</td>"
                           "<td>22.5379 - 29.3561</td><td>0.8000</td><td class=\"text\">neprokazano</td></tr>",
                           "<td>1.0000</td><td class=\"text\"><b>lepsi</b></td>", "<p>Kombinaci: 5"});

    expect_in_order(html, {"<h2>Srovnani se zakladnimi schematy</h2>",
                           "<tr><td class=\"text\">c. 1</td><td>4</td><td>0</td><td>25.0000</td><td>1.0000</td>"
                           "<td>26.0000</td><td>30.0000</td><td>25.0000</td><td>25.0000</td></tr>\n",
                           "<td class=\"text\">prostorova blizkost</td>",
                           "<th rowspan=\"2\">skore P5</th><th rowspan=\"2\">skore P95</th>"
                           "<th rowspan=\"2\">podil lepsi 1</th>",
                           "<td>1.0000</td><td>20.0000</td><td>20.0000</td><td>0.0000</td>"});
}

// docs/maps.md, "Maps and GeoJSON" and "Output files": the maps below the charts
// and above the ranking, only where coordinates are given (c. 1 better than
// spatial proximity with 5 donors on all 4 targets, by the GeoJSON test's
// errors); every table in a
// box of its own that scrolls sideways when it is wider than the window.
TEST(EvaluationPage, MapsBelowTheChartsAndTablesInScrollingBoxes) {
    working_folder folder;
    write_comparison_run(folder);
    ASSERT_EQ(run_evaluation_tool(folder.root(), {"--souradnice", "2,3", "--prevzorkovani", "5"}).status, 0);
    const std::string html = folder.read("output_data/vyhodnoceni_MD.html");
    expect_in_order(html, {".wide{overflow-x:auto;max-width:100%}", "@media print{", ".wide{overflow:visible}",
                           "<h2>Srovnani se zakladnimi schematy</h2>\n", "<div class=\"wide\"><table>", "</table></div>",
                           "<h2>Odchylky parametru", "<h2>Mapa cilovych povodi</h2>",
                           ">Odchylka kombinace c. 1 na cilovych povodich<", ">lepsi c. 1 (4)<",
                           ">lepsi prostorova blizkost k (0)<", "<h2>Cele poradi</h2>\n<div class=\"wide\"><table>",
                           "</tbody>\n</table></div>\n</body>"});
    const std::string plain = example_page();
    EXPECT_EQ(plain.find("Mapa"), std::string::npos);
    EXPECT_NE(plain.find("<h2>Cele poradi</h2>\n<div class=\"wide\"><table>"), std::string::npos);
}

// The width and height of a PNG from its IHDR chunk; 0 when it is no PNG.
std::pair<unsigned, unsigned> png_size(const std::string& png) {
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0) return {0, 0};
    const auto big_endian = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    return {big_endian(16), big_endian(20)};
}

// Renders every chart with rsvg-convert. A blank picture of the same size
// compresses to a few hundred bytes of PNG; a drawn chart, with its text and
// anti-aliased lines, to many times that. rsvg-convert also refuses SVG that
// is not well-formed XML.
TEST(EvaluationPage, ChartsRenderInRsvgAndAreNotBlank) {
    if (run_command("command -v rsvg-convert > /dev/null 2>&1") != 0)
        FAIL() << "rsvg-convert not found: install the Debian package librsvg2-bin";

    std::vector<std::string> svgs = inline_svgs(example_page());
    ASSERT_EQ(svgs.size(), 3u);
    // And the two maps of a page with coordinates.
    working_folder mapped;
    write_comparison_run(mapped);
    ASSERT_EQ(run_evaluation_tool(mapped.root(), {"--souradnice", "2,3", "--prevzorkovani", "5"}).status, 0);
    const std::vector<std::string> mapped_svgs = inline_svgs(mapped.read("output_data/vyhodnoceni_MD.html"));
    ASSERT_EQ(mapped_svgs.size(), 5u);
    svgs.insert(svgs.end(), mapped_svgs.end() - 2, mapped_svgs.end());
    working_folder scratch;
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "chart " << i + 1);
        const std::string opening = svgs[i].substr(0, svgs[i].find('>'));
        const std::string width = attribute(opening, "width");
        const std::string height = attribute(opening, "height");
        ASSERT_FALSE(width.empty() || height.empty()) << opening;
        const std::string blank = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                                  "\"><rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
                                  "\" fill=\"#ffffff\"/></svg>\n";
        scratch.write("chart.svg", svgs[i]);
        scratch.write("blank.svg", blank);
        for (const char* name : {"chart", "blank"}) {
            const std::string base = scratch.path(name).string();
            ASSERT_EQ(run_command("rsvg-convert -f png -o '" + base + ".png' '" + base + ".svg'"), 0) << name;
        }
        const std::string chart_png = scratch.read("chart.png");
        const std::string blank_png = scratch.read("blank.png");
        const auto [png_width, png_height] = png_size(chart_png);
        EXPECT_EQ(png_width, static_cast<unsigned>(std::stod(width)));
        EXPECT_EQ(png_height, static_cast<unsigned>(std::stod(height)));
        EXPECT_GT(chart_png.size(), 3 * blank_png.size() + 2000)
            << "chart " << chart_png.size() << " bytes, blank " << blank_png.size() << " bytes";
    }
}

}  // namespace
