#pragma once

#include <string>
#include <vector>

#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/result_keeper.h"
#include "hledani_deskriptoru/search_identity.h"
#include "ranking/combination_results.h"

// A part of a sliced search: what slice I of K of the numbered combinations
// keeps (result_keeper.h), with the search's identity, every figure exact (so
// that the merged result is the whole search's to the byte), and a closing
// line that tells a whole part from one cut short. A part that keeps every
// combination:
//
//   hledani_deskriptoru cast <I> z <K>
//   <the identity lines>
//   kombinace <first>-<last>
//   <one line per combination, in number order>
//   konec <count> kontrola <checksum>
//
// A part of a search that keeps only its best M (its identity names M) holds,
// after the same head, the best of its slice, at most M, in rank order, and
// the summary of every combination of the slice, exactly:
//
//   <the head as above>
//   <one line per combination kept, best first>
//   vse <combinations> <finite> <best> <highest finite> <bin>:<count> ...
//   deskriptor <column> <best without> <the same as vse>   (each of the pool)
//   konec <count kept> kontrola <checksum>
//
// So such a part's size is bounded by M and the pool, whatever the slice's
// size.
//
// The checksum (search_identity's text_checksum) covers every line before
// the closing line, each ended by a line feed as written (a part whose line
// ends became CR LF still passes): a part whose figures were edited, even to
// other valid numbers, fails it and is refused, so a merge is the whole
// search's or none.

// Which part a file is: of which slice, of which search, kept in which form
// (best 0: every combination; M: the best M and the summary).
struct part_format {
    search_identity identity;
    int slice = 0;
    int slices = 0;
    number_slice range;
    std::size_t best = 0;
};

// The part's text from the results in the keeper's order (take_results), and
// in the best form the summary of the slice.
std::string part_text(const part_format& format, const std::vector<combination_result>& results,
                      const search_summary& summary);

// unchecked: a part closed without a checksum (written by an earlier build);
// altered: one whose checksum fails.
enum class part_state { whole, missing, cut_short, foreign, unchecked, altered };

// Reads the part at path, which must belong to this search and hold what its
// slice keeps, into the keeper (of the form of the format; beside what it
// holds of the parts before it). Only a whole part is kept; for a foreign
// part, difference gets the first identity line that differs.
part_state read_part(const std::string& path, const part_format& format, const combination_numbering& numbering,
                     int parameter_count, result_keeper& keeper, std::string& difference);
