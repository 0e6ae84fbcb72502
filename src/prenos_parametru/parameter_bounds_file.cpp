/*
 * Turns the bounds text into one entry per parameter, checking each non-blank line in turn: its
 * field count, the parameter it names, whether that parameter was already given, then the two
 * bounds and their order. The first failing check ends the run, so each later step may rely on
 * those before it. A missing file leaves the text empty, which passes through the same parser and
 * gives no bounds.
 */
#include "prenos_parametru/parameter_bounds_file.h"

#include <cmath>
#include <string>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

// The parameter a line names: a header name first (a name may look like a
// number), else a column number within the table; -1 for neither.
int parameter_index(std::string_view token, const column_names& names, int parameter_count) {
    // Where the third parameter's header name is "1", the token 1 means that parameter (index 2),
    // not the first column.
    for (std::size_t c = 0; c < names.size(); ++c)
        if (names[c] == token) return static_cast<int>(c);
    int column = 0;
    if (parse_int(token, column) && column >= 1 && column <= parameter_count) return column - 1;
    return -1;
}

double bound_value(std::string_view token, int line, const char* side) {
    double value = 0.0;
    // NaN is refused because it compares false with everything and would cut nothing; an infinity
    // passes, as an open side.
    if (!parse_real(token, value) || std::isnan(value))
        stop_without_pause(stop_message::transfer::bounds_not_a_number, line, side, quoted_value(token).c_str(),
                           token.find(',') != std::string_view::npos ? stop_message::decimal_comma_note : "");
    return value;
}

}  // namespace

std::vector<parameter_bound> parse_parameter_bounds(std::string_view text, const column_names& names,
                                                    int parameter_count) {
    std::vector<parameter_bound> bounds(static_cast<std::size_t>(parameter_count));
    // The line that gave each parameter, 0 while none has; it serves both the test for repeats and
    // the message about them.
    std::vector<int> line_of(static_cast<std::size_t>(parameter_count), 0);
    std::vector<std::string_view> fields;
    for_each_line(text, [&](int line, std::string_view content) {
        if (is_blank_line(content)) return;
        split_fields(content, fields);
        if (fields.size() != 3)
            stop_without_pause(stop_message::transfer::bounds_field_count, line, static_cast<int>(fields.size()));
        const int p = parameter_index(fields[0], names, parameter_count);
        if (p < 0)
            stop_without_pause(stop_message::transfer::bounds_parameter_unknown, line, quoted_value(fields[0]).c_str(),
                               parameter_count);
        const auto index = static_cast<std::size_t>(p);
        // The test goes by index, so a parameter given once by name and once by column number is
        // caught as well.
        if (line_of[index] != 0)
            stop_without_pause(stop_message::transfer::bounds_repeated, line, quoted_value(fields[0]).c_str(),
                               line_of[index]);
        const double lower = bound_value(fields[1], line, "dolni");
        const double upper = bound_value(fields[2], line, "horni");
        // Equal bounds are refused too, so an accepted pair has a width above 0.
        if (!(lower < upper))
            stop_without_pause(stop_message::transfer::bounds_reversed, line, quoted_value(fields[1]).c_str(),
                               quoted_value(fields[2]).c_str());
        bounds[index] = {true, lower, upper};
        line_of[index] = line;
    });
    return bounds;
}

std::vector<parameter_bound> take_parameter_bounds(const column_names& names, int parameter_count) {
    std::string text;
    read_optional_run_input(folder_paths::parameter_bounds, text);
    return parse_parameter_bounds(text, names, parameter_count);
}
