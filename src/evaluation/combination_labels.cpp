/*
 * Reads combinations of whole numbers, one to a line, and turns columns back into text. Lines
 * without fields are skipped, repeated combinations are kept, and the first combination sets the
 * size the rest must have.
 */
#include "evaluation/combination_labels.h"

#include "common/input_file.h"
#include "common/number_parse.h"
#include "evaluation/evaluation_error.h"

std::vector<std::vector<int>> parse_combination_labels(std::string_view text, const std::string& path) {
    std::vector<std::vector<int>> combinations;
    std::vector<std::string_view> fields;
    int first_line = 0;
    for_each_line(text, [&](int line_number, std::string_view line) {
        split_fields(line, fields);
        if (fields.empty()) return;
        std::vector<int> columns;
        for (const std::string_view field : fields) {
            int column = 0;
            // The field is a view without a closing zero, so the message gets it through a
            // std::string.
            if (!parse_int(field, column))
                fail(evaluation_message::combination_not_whole, path.c_str(), line_number, std::string(field).c_str());
            columns.push_back(column);
        }
        if (combinations.empty()) first_line = line_number;
        else if (columns.size() != combinations.front().size())
            fail(evaluation_message::combination_size, path.c_str(), line_number, static_cast<int>(columns.size()),
                 static_cast<int>(combinations.front().size()), first_line);
        combinations.push_back(std::move(columns));
    });
    if (combinations.empty()) fail(evaluation_message::no_combination, path.c_str());
    return combinations;
}

std::string columns_text(const std::vector<int>& columns) {
    std::string text;
    for (const int column : columns) {
        if (!text.empty()) text += ' ';
        text += std::to_string(column);
    }
    return text;
}
