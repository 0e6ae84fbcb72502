/*
 * Turns the settings text into run_settings by position: the text is split into tokens, and each
 * is read by its number from 1 as a whole number or a real, the first bad one stopping the run.
 * Parsing takes whole numbers as codes without asking whether such a code exists. That is left to
 * check_run_settings and check_target_count, which must therefore run before the settings are
 * acted on. run_settings_method goes through the same helpers but returns nothing instead of
 * stopping.
 */
#include "working_folder/run_settings_file.h"

#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "donors/distance.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

// Shared by the full parse and run_settings_method, so that both read the same token.
constexpr int method_position = 5;

// The value at a position from 1, where the file holds one.
std::optional<std::string_view> token_if_there(const std::vector<std::string_view>& tokens, int position) {
    // Positions start at 1; a 0 would pass this test and index before the first token.
    if (static_cast<std::size_t>(position) > tokens.size()) return std::nullopt;
    return tokens[position - 1];
}

std::optional<int> whole_value(std::string_view token) {
    int value = 0;
    if (!parse_int(token, value)) return std::nullopt;
    return value;
}

// A value missing has the message it always had; a value that is there is
// quoted, and a real written with a decimal comma is told so.
std::string_view token_at(const std::vector<std::string_view>& tokens, int position) {
    const std::optional<std::string_view> token = token_if_there(tokens, position);
    if (!token) stop_run(stop_message::settings_value_invalid, folder_paths::run_settings.name, position);
    return *token;
}

// Code is deduced from the field, so one function serves the code types and the plain target_count
// alike.
template <class Code>
void read_code(const std::vector<std::string_view>& tokens, int position, Code& code) {
    const std::string_view token = token_at(tokens, position);
    const std::optional<int> value = whole_value(token);
    if (!value)
        stop_run(stop_message::settings_value_not_whole, folder_paths::run_settings.name, position,
                 quoted_value(token).c_str());
    // The cast does not test the value: an unknown code is stored as it is, and the checks can
    // then quote its number.
    code = static_cast<Code>(*value);
}

void read_real(const std::vector<std::string_view>& tokens, int position, double& value) {
    const std::string_view token = token_at(tokens, position);
    // A token such as "1,5" fails here and gets the note on the decimal comma; one without a comma
    // gets an empty text in that place.
    if (!parse_real(token, value))
        stop_run(stop_message::settings_value_not_real, folder_paths::run_settings.name, position,
                 quoted_value(token).c_str(),
                 token.find(',') != std::string_view::npos ? stop_message::decimal_comma_note : "");
}

std::string setting_hint(int position, const char* name) {
    return printf_text(stop_hint::setting_invalid, position, name, folder_paths::run_settings.path);
}

}  // namespace

run_settings parse_run_settings(std::string_view text) {
    const std::vector<std::string_view> tokens = split_tokens(text);
    run_settings settings;
    // Read in the order of the file, so with several bad values the stop names the one that comes
    // first.
    read_code(tokens, 1, settings.metric);
    read_real(tokens, 2, settings.minkowski_p);
    read_code(tokens, 3, settings.root_mode);
    read_real(tokens, 4, settings.x_multiple);
    read_code(tokens, method_position, settings.method);
    read_real(tokens, 6, settings.ce_limit);
    read_real(tokens, 7, settings.deviation_limit);
    read_code(tokens, 8, settings.scope);
    read_code(tokens, 9, settings.target_count);
    return settings;
}

run_settings read_run_settings() { return parse_run_settings(read_run_input(folder_paths::run_settings)); }

std::optional<method_code> run_settings_method(std::string_view text) {
    // The token vector is a temporary that is gone after this line. The view taken from it points
    // into text, which the caller keeps alive.
    const std::optional<std::string_view> token = token_if_there(split_tokens(text), method_position);
    const std::optional<int> value = token ? whole_value(*token) : std::nullopt;
    if (!value) return std::nullopt;
    return static_cast<method_code>(*value);
}

void check_run_settings(const run_settings& settings) {
    if (find_metric(settings.metric) == nullptr)
        stop_run_with_hint(setting_hint(1, stop_hint::metric_name), stop_message::metric_unsupported,
                           code_number(settings.metric));
    // The root mode is tested under the Minkowski metric alone; with another metric an unknown
    // code passes.
    if (settings.metric == metric_code::minkowski && find_root_mode(settings.root_mode) == nullptr)
        stop_run_with_hint(setting_hint(3, stop_hint::root_mode_name), stop_message::root_mode_unsupported,
                           code_number(settings.root_mode));
    if (find_scope(settings.scope) == nullptr)
        stop_run_with_hint(setting_hint(8, stop_hint::scope_name), stop_message::scope_unsupported,
                           code_number(settings.scope));
}

void check_target_count(const run_settings& settings, int catchments) {
    // The count matters to this scope only. With 10 catchments a count of 10 passes and 11 stops.
    if (settings.scope == scope_code::first && settings.target_count > catchments)
        stop_run_with_hint(setting_hint(9, stop_hint::target_count_name), stop_message::target_count_too_large,
                           settings.target_count, catchments);
}
