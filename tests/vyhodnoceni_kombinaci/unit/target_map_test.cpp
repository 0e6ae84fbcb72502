// The maps of the scored targets and their GeoJSON (docs/maps.md, "Maps and
// GeoJSON"): each target's error and verdict, the map's geometry (points
// inside the frame, clear of the axes, the legend below them, east-west
// distances shortened by the cosine of the mean latitude), and the GeoJSON's
// nulls where a target has no donors or no valid position.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "pages/map_section.h"
#include "pages/svg_map.h"
#include "pages/target_geojson.h"
#include "ranking/mapped_targets.h"
#include "support/geojson_check.h"

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_value = std::numeric_limits<double>::infinity();

target_outcomes outcomes_of(int parameters, const std::vector<char>& has_donors, const std::vector<double>& deviations) {
    target_outcomes outcomes;
    outcomes.parameter_count = parameters;
    outcomes.has_donors = has_donors;
    outcomes.deviations = deviations;
    return outcomes;
}

// Three parameters per target: the median of the finite ones, +inf without
// donors, NaN with none finite.
TEST(EvaluationTargetMap, TargetErrorIsTheMedianOfItsFiniteDeviations) {
    const target_outcomes outcomes = outcomes_of(3, {1, 1, 1, 0, 1},
                                                 {30, 10, 20,               // 20
                                                  10, inf_value, 40,        // 25 of two
                                                  nan_value, 7, inf_value,  // 7 of one
                                                  nan_value, nan_value, nan_value,
                                                  inf_value, nan_value, inf_value});
    const std::vector<double> errors = target_errors(outcomes);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], 20.0);
    EXPECT_EQ(errors[1], 25.0);
    EXPECT_EQ(errors[2], 7.0);
    EXPECT_EQ(errors[3], inf_value);
    EXPECT_TRUE(std::isnan(errors[4]));
}

TEST(EvaluationTargetMap, VerdictByTheLowerError) {
    const std::vector<double> scheme{10, 30, 20, inf_value, 5, inf_value, nan_value, 5};
    const std::vector<double> baseline{20, 10, 20, 5, inf_value, inf_value, 5, nan_value};
    const std::vector<target_verdict> expected{target_verdict::better, target_verdict::worse, target_verdict::same,
                                               target_verdict::worse, target_verdict::better, target_verdict::same,
                                               target_verdict::unknown, target_verdict::unknown};
    EXPECT_EQ(target_verdicts(scheme, baseline), expected);
}

// The numbers of an attribute of every element of a kind, in document order.
std::vector<double> attributes(const std::string& svg, const std::string& element, const std::string& name) {
    std::vector<double> values;
    const std::string opening = "<" + element + " ";
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::string tag = svg.substr(at, svg.find('>', at) - at);
        const std::size_t key = tag.find(" " + name + "=\"");
        if (key != std::string::npos) values.push_back(std::stod(tag.substr(key + name.size() + 3)));
    }
    return values;
}

struct frame_box {
    double x, y, width, height;
};

frame_box frame_of(const std::string& svg) {
    const std::size_t at = svg.find("<rect x=", svg.find("<rect x=") + 1);  // the first is the white ground
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    const auto value = [&](const std::string& name) {
        return std::stod(tag.substr(tag.find(" " + name + "=\"") + name.size() + 3));
    };
    return {value("x"), value("y"), value("width"), value("height")};
}

std::vector<map_point> grid_points(int count) {
    std::vector<map_point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({30.0 + 30.0 * (i % 7) / 6.0, -120.0 + 60.0 * (i / 7 % 9) / 8.0, i % 2, i % 5 == 0,
                          "ID " + std::to_string(i), ""});
    return points;
}

TEST(EvaluationTargetMap, PointsLieInsideTheFrameAndTheLegendBelowTheAxes) {
    const std::vector<map_category> categories{{"a", "#000000"}, {"b", "#ffffff"}};
    for (const int count : {3, 63, 20000}) {
        SCOPED_TRACE(count);
        const std::string svg = map_svg("mapa", grid_points(count), categories, "legenda", "krouzek");
        const frame_box frame = frame_of(svg);
        const std::vector<double> xs = attributes(svg, "circle", "cx");
        const std::vector<double> ys = attributes(svg, "circle", "cy");
        const std::vector<double> rs = attributes(svg, "circle", "r");
        ASSERT_GE(xs.size(), static_cast<std::size_t>(count) + categories.size());
        // The legend's marks come after the points: those of the points lie
        // inside the frame, clear of its edges by more than their radius.
        const std::size_t legend_marks = categories.size() + 1;  // and the ring
        double lowest_point = 0.0;
        for (std::size_t i = 0; i + legend_marks < xs.size(); ++i) {
            EXPECT_GT(xs[i] - rs[i], frame.x) << i;
            EXPECT_LT(xs[i] + rs[i], frame.x + frame.width) << i;
            EXPECT_GT(ys[i] - rs[i], frame.y) << i;
            EXPECT_LT(ys[i] + rs[i], frame.y + frame.height) << i;
            lowest_point = std::max(lowest_point, ys[i]);
        }
        // Tick labels and axis titles lie outside the frame, the legend below them.
        const std::size_t legend = svg.find(">legenda<");
        ASSERT_NE(legend, std::string::npos);
        const double legend_y = attributes(svg.substr(svg.rfind("<text", legend)), "text", "y").front();
        const double axis_title_y =
            attributes(svg.substr(svg.rfind("<text", svg.find(">zemepisna delka"))), "text", "y").front();
        EXPECT_GT(axis_title_y, frame.y + frame.height);
        EXPECT_GT(legend_y, axis_title_y + 12.0);
        for (std::size_t i = xs.size() - legend_marks; i < xs.size(); ++i)
            EXPECT_GT(ys[i], axis_title_y) << "legend mark " << i;
        // Circles shrink with many points; few points carry their labels.
        EXPECT_LE(rs.front(), count > 1000 ? 1.5 : 5.0);
        EXPECT_EQ(svg.find(">ID 1</text>") != std::string::npos, count <= static_cast<int>(few_points));
        EXPECT_NE(svg.find("<title>ID 1</title>"), std::string::npos);
    }
}

// Points at latitude 60 (cosine 0.5): a degree of longitude is drawn half as
// long as a degree of latitude. A point without a valid position is counted,
// not drawn; none drawable gives no map.
TEST(EvaluationTargetMap, EastWestScaleIsTheCosineOfTheMeanLatitude) {
    const std::vector<map_category> categories{{"a", "#000000"}};
    const std::vector<map_point> points{{59.0, 10.0, 0, false, "a", ""}, {61.0, 20.0, 0, false, "b", ""},
                                        {nan_value, 15.0, 0, false, "c", ""}, {95.0, 15.0, 0, false, "d", ""}};
    const std::string svg = map_svg("mapa", points, categories, "legenda", "");
    const std::vector<double> xs = attributes(svg, "circle", "cx");
    const std::vector<double> ys = attributes(svg, "circle", "cy");
    ASSERT_EQ(xs.size(), 3u);  // two points and the legend's mark
    EXPECT_NEAR((xs[1] - xs[0]) / 10.0, 0.5 * (ys[0] - ys[1]) / 2.0, 0.1);
    EXPECT_NE(svg.find(">nezakresleno (bez platnych souradnic): 2<"), std::string::npos);
    EXPECT_NE(svg.find(">a (2)<"), std::string::npos);
    EXPECT_EQ(map_svg("mapa", {points[2], points[3]}, categories, "legenda", ""), "");
}

// Three targets: one without donors, one without a valid position, and the
// nulls and verdicts they give.
run_evaluation mapped_evaluation() {
    run_evaluation evaluation;
    evaluation.parameter_names = {"X1", "X2"};
    mapped_targets targets;
    targets.combination = 7;
    targets.ids = {101, 102, 103};
    targets.latitude = {45.5, 46.0, nan_value};
    targets.longitude = {-70.25, -71.0, -72.0};
    targets.scheme = outcomes_of(2, {1, 0, 1}, {10, 30, nan_value, nan_value, 40, inf_value});
    targets.baseline_names = {"regionalni_median", "prostorova_blizkost_k"};
    targets.baselines = {outcomes_of(2, {1, 1, 1}, {50, 50, 60, 60, 70, 70}),
                         outcomes_of(2, {1, 1, 1}, {5, 15, 20, 20, 40, 40})};
    evaluation.mapped = targets;
    return evaluation;
}

TEST(EvaluationTargetMap, GeojsonNullsWhereNotFiniteOrNotPlaced) {
    const std::string text = targets_geojson_text(mapped_evaluation());
    EXPECT_EQ(geojson_faults(text), "") << text;
    EXPECT_EQ(text,
              "{\"type\":\"FeatureCollection\",\"features\":[\n"
              "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[-70.25,45.5]},\"properties\":"
              "{\"ID\":101,\"ma_darce\":true,\"odchylka_X1\":10,\"odchylka_X2\":30,\"odchylka_povodi\":20,"
              "\"regionalni_median_odchylka_povodi\":50,\"prostorova_blizkost_k_odchylka_povodi\":10,"
              "\"verdikt_prostorova_blizkost_k\":\"horsi\"}},\n"
              "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[-71,46]},\"properties\":"
              "{\"ID\":102,\"ma_darce\":false,\"odchylka_X1\":null,\"odchylka_X2\":null,\"odchylka_povodi\":null,"
              "\"regionalni_median_odchylka_povodi\":60,\"prostorova_blizkost_k_odchylka_povodi\":20,"
              "\"verdikt_prostorova_blizkost_k\":\"horsi\"}},\n"
              "{\"type\":\"Feature\",\"geometry\":null,\"properties\":"
              "{\"ID\":103,\"ma_darce\":true,\"odchylka_X1\":40,\"odchylka_X2\":null,\"odchylka_povodi\":40,"
              "\"regionalni_median_odchylka_povodi\":70,\"prostorova_blizkost_k_odchylka_povodi\":40,"
              "\"verdikt_prostorova_blizkost_k\":\"stejne\"}}\n"
              "]}\n");
}

// The page's section: both maps, the target without donors ringed in the
// second, the one without a position counted; a note where none has one,
// nothing without the map.
TEST(EvaluationTargetMap, SectionDrawsBothMaps) {
    run_evaluation evaluation = mapped_evaluation();
    const std::string html = map_section(evaluation);
    EXPECT_NE(html.find("<h2>Mapa cilovych povodi</h2>"), std::string::npos);
    EXPECT_EQ(attributes(html, "svg", "width").size(), 2u);
    EXPECT_NE(html.find(">bez daru (prenos selhal) (1)<"), std::string::npos);
    EXPECT_NE(html.find(">lepsi prostorova blizkost k (2)<"), std::string::npos);
    EXPECT_NE(html.find(">bez daru kombinace c. 7<"), std::string::npos);
    EXPECT_NE(html.find(">nezakresleno (bez platnych souradnic): 1<"), std::string::npos);
    evaluation.mapped->latitude = {nan_value, 91.0, nan_value};
    const std::string unplaced = map_section(evaluation);
    EXPECT_EQ(attributes(unplaced, "svg", "width").size(), 0u);
    EXPECT_NE(unplaced.find("<p>Zadne cilove povodi nema platne souradnice.</p>"), std::string::npos);
    evaluation.mapped.reset();
    EXPECT_EQ(map_section(evaluation), "");
}

}  // namespace
