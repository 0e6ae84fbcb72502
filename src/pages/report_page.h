#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pages/svg_chart.h"
#include "ranking/combination_results.h"

// How many combinations the charts show.
inline constexpr std::size_t bar_chart_combinations = 30;
inline constexpr std::size_t box_plot_combinations = 5;

// output_data/vyhodnoceni_<tag>.html: one self-contained page (its styles
// inline, its charts inline SVG, nothing loaded from elsewhere) with the bar
// chart of the best scores, a box plot per parameter for the best few
// combinations, and the whole ranking as a table. Combinations without a
// finite score appear in the table only.
// heading opens the title, which the method completes; the table shows the
// first table_rows of the order (a search may rank millions).
std::string report_page_html(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                             const std::string& heading = "Vyhodnoceni kombinaci deskriptoru",
                             std::size_t table_rows = SIZE_MAX);

// What a search that keeps only its best combinations adds to the page: how
// many combinations it evaluated (the evaluation holds the ones kept), and
// sections of its own after the charts.
struct page_additions {
    std::uint64_t evaluated = 0;
    std::string sections;
};
std::string report_page_html(const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                             const std::string& heading, std::size_t table_rows, const page_additions& additions);

// Parts of the page that the search's forward selection shows on its own page:
// the unit of deviations and scores on the axes ("[%]", "[% rozpeti]"); the
// baselines of the comparison as reference lines, their scores or (parameter
// from 1) their medians of that parameter; the schemes of the comparison as a
// table; and above the charts, when the page is to warn, the parameters whose
// percent deviations mislead. Each "" (or none) where it does not apply.
std::string unit_of(const run_evaluation& evaluation);
std::vector<chart_reference> baseline_references(const run_evaluation& evaluation, int parameter = 0);
std::string comparison_section(const run_evaluation& evaluation);
std::string warning_section(const run_evaluation& evaluation);
// The verdict of the comparison at the top of a page: the best combination
// against each baseline under both measures, score, interval, share and
// verdict, and where the two measures' verdicts differ, which to decide by.
std::string verdict_section(const run_evaluation& evaluation);

// A whole page of the reports' look around a body: its title as the heading.
std::string html_page(const std::string& title, const std::string& body);
