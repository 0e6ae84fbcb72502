/*
 * Checks both directions of the run settings: text parsed into a run_settings, and a run_settings
 * printed as the Czech console report. The parsing test reads one set of values from four layouts,
 * while the report tests fill the fields by hand, so a parser failure cannot disturb them.
 */
#include "working_folder/run_settings_file.h"

#include "report/console_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(RunSettings, NineValuesInFileOrderWhateverTheWhiteSpace) {
    // The last text mixes CRLF, a plus sign, an exponent and a bare leading point, and its words
    // after the ninth value must be ignored.
    for (const char* text : {"1 2.5 2 1.5 2 0.9 0.15 2 7\n", "1\n2.5\n2\n1.5\n2\n0.9\n0.15\n2\n7\n",
                             "1\t2.5\t2\t1.5\t2\t0.9\t0.15\t2\t7", "1\r\n2.5\r\n2 1.5 +2 9e-1\t.15 2 7 extra words\r\n"}) {
        const run_settings s = parse_run_settings(text);
        EXPECT_EQ(s.metric, metric_code::minkowski);
        EXPECT_EQ(s.minkowski_p, 2.5);
        EXPECT_EQ(s.root_mode, root_mode_code::sum);
        EXPECT_EQ(s.x_multiple, 1.5);
        EXPECT_EQ(s.method, method_code::ce);
        // Exact comparison, so "9e-1" must parse to the same double as the literal 0.9.
        EXPECT_EQ(s.ce_limit, 0.9);
        EXPECT_EQ(s.deviation_limit, 0.15);
        EXPECT_EQ(s.scope, scope_code::first);
        EXPECT_EQ(s.target_count, 7);
    }
}

TEST(RunSettings, ReportPrintsLimitsInItsOwnOrderAndPWithoutDecimals) {
    run_settings s;
    s.metric = metric_code::canberra;
    s.minkowski_p = 2.0;
    s.root_mode = root_mode_code::root;
    s.x_multiple = 1.5;
    s.method = method_code::md;
    s.ce_limit = 0.9;
    s.deviation_limit = 0.15;
    s.scope = scope_code::first;
    s.target_count = 12;
    // The 2 after "typ metriky" is minkowski_p, while the metric code 4 comes after "typ pouzite
    // metriky". The deviation limit precedes the CE limit, the reverse of the settings text.
    EXPECT_EQ(run_settings_report(s),
              "pocitam pouze 12 povodi\n"
              "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
              "X-nasobek: 1.50\t mezni vzdalenost: 0.150000\t mezni CE: 0.900\n"
              "typ pouzite metriky: 4\n"
              "reseni dle Canberrske metriky\n");
}

TEST(RunSettings, EachMetricHasItsLineAndUnknownCodesNone) {
    const struct {
        int metric;
        const char* line;
    } cases[] = {{1, "reseni dle Minkowskeho metriky\n"}, {2, "reseni dle Kosinove metriky\n"},
                 {3, "reseni dle Chebysevovy metriky\n"}, {4, "reseni dle Canberrske metriky\n"},
                 {5, "reseni dle Bray-Curtisovy metriky\n"}, {0, ""}, {6, ""}};
    for (const auto& c : cases) {
        run_settings s;
        s.metric = static_cast<metric_code>(c.metric);
        s.scope = static_cast<scope_code>(3);  // neither scope line
        const std::string report = run_settings_report(s);
        const std::string metric_line = "typ pouzite metriky: " + std::to_string(c.metric) + "\n";
        // With no scope line the report opens with the untouched minkowski_p, printed as 0.
        EXPECT_TRUE(report.starts_with("typ metriky: 0\t")) << report;
        // For codes 0 and 6 the empty line makes this require that nothing follows the code, e.g.
        // "typ pouzite metriky: 6\n" ends the report.
        EXPECT_TRUE(report.ends_with(metric_line + c.line)) << report;
    }
}

}  // namespace
