/*
 * Turns the texts of the descriptor settings and the combination list into values, and cuts a
 * normalised table down to the columns of one combination. Each reading function fetches its text
 * and hands it to a parsing function that works on the text alone. Parsing the settings checks
 * only that the values are whole numbers, so check_descriptor_settings has to pass before the size
 * or the code is relied on. The list is checked against that size and the descriptor count, which
 * lets project_combination index rows without checks of its own.
 */
#include "data/descriptor_combinations.h"

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "data/location_member.h"
#include "data/normalisation.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

descriptor_settings parse_descriptor_settings(std::string_view text) {
    const std::vector<std::string_view> tokens = split_tokens(text);
    const char* const file = folder_paths::descriptor_settings.name;
    int values[2] = {0, 0};
    // Positions run from 1 because the messages show them. The count is tested before the token is
    // used, and tokens after the second are ignored.
    for (int position = 1; position <= 2; ++position) {
        if (static_cast<std::size_t>(position) > tokens.size())
            stop_run(stop_message::settings_value_invalid, file, position);
        if (!parse_int(tokens[position - 1], values[position - 1]))
            stop_run(stop_message::settings_value_not_whole, file, position,
                     quoted_value(tokens[position - 1]).c_str());
    }
    // The cast accepts any whole number, so the code may match no known normalisation until
    // check_descriptor_settings looks it up.
    return {values[0], static_cast<normalisation_code>(values[1])};
}

descriptor_settings read_descriptor_settings() {
    return parse_descriptor_settings(read_run_input(folder_paths::descriptor_settings));
}

void check_descriptor_settings(const descriptor_settings& settings) {
    const char* const file = folder_paths::descriptor_settings.path;
    if (settings.combination_size < 1)
        stop_run_with_hint(printf_text(stop_hint::setting_invalid, 1, stop_hint::combination_size_name, file),
                           stop_message::combination_size_too_small, settings.combination_size);
    if (find_normalisation(settings.normalisation) == nullptr)
        stop_run_with_hint(printf_text(stop_hint::setting_invalid, 2, stop_hint::normalisation_name, file),
                           stop_message::normalisation_unsupported, code_number(settings.normalisation));
}

combination_lines parse_combination_lines(std::string_view text) {
    combination_lines lines;
    std::vector<std::string_view> tokens;
    for_each_line(text, [&](int line_number, std::string_view line) {
        // A return here leaves only the current line, so after a bad token the remaining lines are
        // still visited but skipped. That keeps the first bad token as the reported one.
        if (lines.bad_line != 0 || is_blank_line(line)) return;
        split_fields(line, tokens);
        listed_combination listed{line_number, {}};
        for (const std::string_view token : tokens) {
            int column = 0;
            if (!parse_int(token, column)) {
                lines.bad_line = line_number;
                // The token is a view into the parsed text, which must outlive the returned lines.
                lines.bad_token = token;
                // Leaving before the push drops the whole line: "1 2 x" adds no combination, not
                // even its columns 1 and 2.
                return;
            }
            listed.columns.push_back(column);
        }
        lines.combinations.push_back(std::move(listed));
    });
    return lines;
}

const char* separator_note(std::string_view token) {
    // Semicolons are looked for first, so "1;2,5" gets the semicolon note. A token with neither
    // gives an empty text, which the message can always take.
    if (token.find(';') != std::string_view::npos) return stop_message::table_field_count_semicolons;
    if (token.find(',') != std::string_view::npos) return stop_message::table_field_count_commas;
    return "";
}

std::vector<combination> parse_combination_list(std::string_view text, int combination_size, int descriptor_count) {
    combination_lines lines = parse_combination_lines(text);
    std::vector<combination> combination_list;
    for (listed_combination& listed : lines.combinations) {
        if (listed.columns.size() != static_cast<std::size_t>(combination_size))
            stop_run(stop_message::combination_count, listed.line, combination_size,
                     static_cast<int>(listed.columns.size()));
        for (const int column : listed.columns)
            if (column < 1 || column > descriptor_count)
                stop_run(stop_message::combination_column, listed.line, column, descriptor_count);
        combination_list.push_back(std::move(listed.columns));
    }
    if (lines.bad_line != 0)
        stop_run(stop_message::field_not_whole, folder_paths::combination_list.name, lines.bad_line,
                 quoted_value(lines.bad_token).c_str(), separator_note(lines.bad_token));
    return combination_list;
}

std::vector<combination> read_combination_list(int combination_size, int descriptor_count) {
    return parse_combination_list(read_run_input(folder_paths::combination_list), combination_size, descriptor_count);
}

std::string columns_text(const combination& columns) {
    std::string text;
    for (const int column : columns) {
        if (!text.empty()) text += ' ';
        text += is_location_member(column) ? location_member_text(column) : std::to_string(column);
    }
    return text;
}

void project_combination(const catchment_table& normalised_table, const combination& columns,
                         catchment_table& combination_table, const catchment_locations* locations) {
    // The target table is replaced before any row is read, so it must not be the same object as
    // the normalised table.
    combination_table = catchment_table(normalised_table.rows, projected_width(columns) + 1);
    for (int r = 0; r < normalised_table.rows; ++r) {
        const const_catchment_row source = normalised_table.row(r);
        const catchment_row target = combination_table.row(r);
        target[0] = source[0];
        // The next free place in the target row; place 0 holds the ID. For an ordinary column, a
        // location member and another ordinary column it goes 1, 2, 5, 6.
        std::size_t w = 1;
        for (const int column : columns) {
            if (!is_location_member(column)) {
                // Column numbers start at 1 and the ID fills place 0, so the number is the index
                // itself.
                target[w++] = source[static_cast<std::size_t>(column)];
                continue;
            }
            put_location_values(*locations, column, r, target.data() + w);
            w += 3;
        }
    }
}

int number_of_targets(const run_settings& settings, int catchments) {
    // A target_count of 0 or below treats no catchment; one above the number
    // of catchments was refused when the tables were checked.
    if (settings.scope == scope_code::first) return settings.target_count > 0 ? settings.target_count : 0;
    return catchments;
}
