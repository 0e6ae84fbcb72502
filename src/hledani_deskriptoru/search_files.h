#pragma once

#include <string>
#include <vector>

#include "pages/report_page.h"
#include "ranking/combination_results.h"

// The result files of --vsechny N in output_data/hledani_<tag>/, each written
// whole or not at all:
//   vsechny_<N>.txt   the combinations in the given order, with the columns of
//                the evaluation's output_data/vyhodnoceni_<tag>.txt;
//   srovnani_<N>.txt  with the comparison: the evaluation's comparison file;
//   vsechny_<N>.html  the evaluation's report page over them, with the
//                additions of a search that keeps only its best;
//   vsechny_<N>_cile.geojson  with the coordinates: the scored targets of
//                the best combination (pages/target_geojson.h);
//   nejlepsi_kombinace_<N>.txt  the given combinations (the 20 best) in the
//                format of settings/kombinace_deskriptoru.txt, ready for a
//                detailed vyber_donoru run.
// Returns the paths written, in that order.
std::vector<std::string> write_search_files(const std::string& folder, int size, const std::string& heading,
                                            const run_evaluation& evaluation, const std::vector<std::size_t>& order,
                                            const std::vector<std::size_t>& best_of_size,
                                            const page_additions& additions = {});

// The combinations at these indices, one per line, their columns separated by
// tabs: the format of settings/kombinace_deskriptoru.txt.
std::string combination_list_text(const std::vector<combination_result>& combinations,
                                  const std::vector<std::size_t>& indices);

// How many combinations the list for a detailed run takes, and how many the
// page's table shows (the text file holds them all).
inline constexpr std::size_t best_list_length = 20;
inline constexpr std::size_t page_table_rows = 2000;
