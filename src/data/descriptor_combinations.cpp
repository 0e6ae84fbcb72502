#include "data/descriptor_combinations.h"

#include "common/console.h"
#include "common/input_file.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "common/stop_messages.h"

descriptor_settings parse_descriptor_settings(std::string_view text) {
    const std::vector<std::string_view> tokens = split_tokens(text);
    descriptor_settings settings;
    int* const values[] = {&settings.combination_size, &settings.normalisation};
    for (int position = 1; position <= 2; ++position)
        if (static_cast<std::size_t>(position) > tokens.size() || !parse_int(tokens[position - 1], *values[position - 1]))
            stop_run(stop_message::descriptor_settings_value_invalid, position);
    return settings;
}

descriptor_settings read_descriptor_settings() {
    const descriptor_settings settings = parse_descriptor_settings(read_run_input(
        "settings/settings_deskriptory.txt", "settings_deskriptory.txt", stop_message::descriptor_settings_not_found));
    console_write(printf_text("testovane n-tice deskriptoru, kde n=%d\n", settings.combination_size));
    if (settings.combination_size < 1) stop_run(stop_message::combination_size_too_small, settings.combination_size);
    if (settings.normalisation < 1 || settings.normalisation > 6)
        stop_run(stop_message::normalisation_unsupported, settings.normalisation);
    return settings;
}

std::vector<combination> parse_combination_list(std::string_view text, int combination_size, int descriptor_count) {
    std::vector<combination> combination_list;
    std::vector<std::string_view> tokens;
    for_each_line(text, [&](int line_number, std::string_view line) {
        split_fields(line, tokens);
        if (tokens.empty()) return;
        combination columns;
        for (const std::string_view token : tokens) {
            int column = 0;
            if (!parse_int(token, column))
                stop_run(stop_message::combination_not_whole, line_number, quoted_value(token).c_str());
            columns.push_back(column);
        }
        if (columns.size() != static_cast<std::size_t>(combination_size))
            stop_run(stop_message::combination_count, line_number, combination_size, static_cast<int>(columns.size()));
        for (const int column : columns)
            if (column < 1 || column > descriptor_count)
                stop_run(stop_message::combination_column, line_number, column, descriptor_count);
        combination_list.push_back(std::move(columns));
    });
    return combination_list;
}

std::vector<combination> read_combination_list(int combination_size, int descriptor_count) {
    return parse_combination_list(read_run_input("settings/kombinace_deskriptoru.txt", "kombinace_deskriptoru.txt",
                                                 stop_message::combinations_not_found),
                                  combination_size, descriptor_count);
}

std::string combination_announcement(const combination& columns) {
    std::string text = "prave pocitam kombinaci deskriptoru: \n";
    for (const int column : columns) {
        append_int(text, column);
        text += '\t';
    }
    text += '\n';
    return text;
}

void project_combination(const catchment_table& normalised_table, const combination& columns,
                         catchment_table& combination_table) {
    combination_table = catchment_table(normalised_table.rows, static_cast<int>(columns.size()) + 1);
    for (int r = 0; r < normalised_table.rows; ++r) {
        const const_catchment_row source = normalised_table.row(r);
        const catchment_row target = combination_table.row(r);
        target[0] = source[0];
        for (std::size_t w = 0; w < columns.size(); ++w) target[w + 1] = source[columns[w]];
    }
}

int number_of_targets(const run_settings& settings, int catchments) {
    // A target_count of 0 or below treats no catchment; one above the number
    // of catchments was refused when the tables were checked.
    if (settings.scope == 2) return settings.target_count > 0 ? settings.target_count : 0;
    return catchments;
}

std::string target_announcement(double target_id) {
    std::string text = "\npocitam povodi: ";
    append_fixed(text, target_id, 0);
    text += '\n';
    return text;
}
