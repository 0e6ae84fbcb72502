// The round value axis of the charts and the escaping of their texts.

#include <gtest/gtest.h>

#include <cmath>

#include "pages/svg_chart.h"

namespace {

struct axis_case {
    double largest;
    double maximum, step;
    int decimals;
};

// Steps of 1, 2, 2.5 or 5 times a power of ten, about a fifth of the largest
// value; the maximum the first step at or above it.
const axis_case axis_cases[] = {
    {42.28, 50.0, 10.0, 0},    // 8.46 per step -> 10
    {53.56, 60.0, 20.0, 0},    // 10.7 -> 20
    {11.0, 12.5, 2.5, 1},      // 2.2 -> 2.5, labels 2.5, 5.0, ..
    {0.37, 0.4, 0.1, 1},       // 0.074 -> 0.1
    {0.11, 0.125, 0.025, 3},   // 0.022 -> 0.025
    {1000.0, 1000.0, 200.0, 0},
    {4.0, 4.0, 1.0, 0},        // 0.8 -> 1
    {0.0, 1.0, 0.2, 1},        // nothing to show: 0 to 1
    {INFINITY, 1.0, 0.2, 1},
};

TEST(EvaluationChartAxis, RoundSteps) {
    for (const axis_case& c : axis_cases) {
        const axis_scale scale = round_axis(c.largest);
        SCOPED_TRACE(c.largest);
        EXPECT_NEAR(scale.maximum, c.maximum, 1e-12);
        EXPECT_NEAR(scale.step, c.step, 1e-12);
        EXPECT_EQ(scale.decimals, c.decimals);
    }
}

TEST(EvaluationChartText, EscapesMarkup) {
    EXPECT_EQ(xml_escaped("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
}

}  // namespace
