// The page of a search over many combinations shows the best of them in its
// table; the text file holds them all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/report_page.h"

namespace {

TEST(SearchPage, TableShowsTheBestRowsOfALongRanking) {
    run_evaluation evaluation;
    evaluation.method_tag = "MD";
    evaluation.parameter_count = 0;
    for (int number = 1; number <= 3; ++number) {
        combination_result result;
        result.number = number;
        result.columns = {number};
        result.targets = 1;
        result.score = 10.0 * number;
        result.share_with_donors = 1.0;
        evaluation.combinations.push_back(result);
    }
    const std::string capped = report_page_html(evaluation, {2, 0, 1}, "Hledani", 2);
    EXPECT_NE(capped.find("<h2>Poradi: nejlepsich 2 z 3 kombinaci</h2>"), std::string::npos);
    const std::string table = capped.substr(capped.find("<tbody>"));
    EXPECT_NE(table.find("<tr><td>1</td><td>3</td>"), std::string::npos);
    EXPECT_NE(table.find("<tr><td>2</td><td>1</td>"), std::string::npos);
    EXPECT_EQ(table.find("<tr><td>3</td>"), std::string::npos);
    EXPECT_NE(report_page_html(evaluation, {2, 0, 1}, "Hledani", 3).find("<h2>Cele poradi</h2>"), std::string::npos);
}

}  // namespace
