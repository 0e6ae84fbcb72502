/*
 * Turns the text of the combination list into one vector of column numbers per combination, and
 * stops the run on a list it cannot use.
 */
#include "vyhodnoceni_kombinaci/combination_labels.h"

#include "common/input_file.h"
#include "common/run_stop.h"
#include "data/descriptor_combinations.h"
#include "vocabulary/stop_messages.h"

std::vector<std::vector<int>> parse_combination_labels(std::string_view text, const std::string& path) {
    combination_lines lines = parse_combination_lines(text);
    std::vector<std::vector<int>> combinations;
    for (listed_combination& listed : lines.combinations) {
        // The first combination sets the size: if it has 4 columns, a later one with 3 stops the
        // run, and the message gives both line numbers.
        const std::size_t size = lines.combinations.front().columns.size();
        if (listed.columns.size() != size)
            stop_without_pause(evaluation_message::combination_size, path.c_str(), listed.line,
                               static_cast<int>(listed.columns.size()), static_cast<int>(size),
                               lines.combinations.front().line);
        combinations.push_back(listed.columns);
    }
    // Tested before the empty list, so that a list whose only line is faulty is reported by its
    // bad token and not as having no combination.
    if (lines.bad_line != 0)
        stop_without_pause(stop_message::field_not_whole, path.c_str(), lines.bad_line,
                           quoted_value(lines.bad_token).c_str(), separator_note(lines.bad_token));
    if (combinations.empty()) stop_without_pause(stop_message::no_combination, path.c_str());
    return combinations;
}
