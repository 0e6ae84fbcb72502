#pragma once

#include <string>
#include <vector>

#include "hledani_deskriptoru/best_combinations.h"
#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/descriptor_summary.h"
#include "hledani_deskriptoru/search_identity.h"
#include "ranking/combination_results.h"

// A part of a sliced search: the results of slice I of K of the numbered
// combinations, with the search's identity, every figure exact (so that the
// merged result is the whole search's to the byte), and a closing line that
// tells a whole part from one cut short:
//
//   hledani_deskriptoru cast <I> z <K>
//   <the identity lines>
//   kombinace <first>-<last>
//   <one line per combination, in number order>
//   konec <count> kontrola <checksum>
//
// The checksum (search_identity's text_checksum) covers every line before
// the closing line, each ended by a line feed as written (a part whose line
// ends became CR LF still passes): a part whose figures were edited, even to
// other valid numbers, fails it and is refused, so a merge is the whole
// search's or none.

std::string part_text(const search_identity& identity, int slice, int slices, number_slice range,
                      const std::vector<combination_result>& results);

// unchecked: a part closed without a checksum (written by an earlier build);
// altered: one whose checksum fails.
enum class part_state { whole, missing, cut_short, foreign, unchecked, altered };

struct part_reading {
    part_state state = part_state::missing;
    std::string difference;  // for a foreign part: the first identity line that differs
    std::vector<combination_result> results;
};

// Reads the part of slice I of K at path, which must belong to this search and
// hold every combination of its slice.
part_reading read_part(const std::string& path, const search_identity& identity, int slice, int slices,
                       number_slice range, const combination_numbering& numbering, int parameter_count);

// A part of a search that keeps only its best M combinations (its identity
// names M) holds, after the same head, the best of its slice, at most M, in
// rank order, and the summary of every combination of the slice, exactly:
//
//   <the head as above>
//   <one line per combination kept, best first>
//   vse <combinations> <finite> <best> <highest finite> <bin>:<count> ...
//   deskriptor <column> <best without> <the same as vse>   (each of the pool)
//   konec <count kept> kontrola <checksum>
//
// So a part's size is bounded by M and the pool, whatever the slice's size.
std::string best_part_text(const search_identity& identity, int slice, int slices, number_slice range,
                           const std::vector<combination_result>& kept, const search_summary& summary);

// Reads such a part into the best combinations and the summary of a merge
// (which they then hold beside those of the parts before it); for a foreign
// part, difference gets the first identity line that differs. Only a whole
// part is taken in full.
part_state read_best_part(const std::string& path, const search_identity& identity, int slice, int slices,
                          number_slice range, const combination_numbering& numbering, int parameter_count,
                          best_combinations& best, search_summary& summary, std::string& difference);
