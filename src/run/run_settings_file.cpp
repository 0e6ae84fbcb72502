/*
 * Reads the run settings as nine values told apart by their position alone, then checks them in
 * two steps. Parsing only makes sure that each value is present and is a number. Whether the codes
 * are supported is checked next, and the target count last, once the number of catchments is
 * known.
 */
#include "run/run_settings_file.h"

#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "donors/distance.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

// Positions count from 1, so position 9 needs nine tokens and reads tokens[8]. The size is tested
// first, which keeps the index in range; a missing token and an unreadable one stop the run with
// the same message and position.
template <class Code>
void read_code(const std::vector<std::string_view>& tokens, int position, Code& code) {
    int value = 0;
    if (static_cast<std::size_t>(position) > tokens.size() || !parse_int(tokens[position - 1], value))
        stop_run(stop_message::settings_value_invalid, position);
    // The cast takes any integer, so an unknown code stays in the field until it is looked up.
    code = static_cast<Code>(value);
}

void read_real(const std::vector<std::string_view>& tokens, int position, double& value) {
    if (static_cast<std::size_t>(position) > tokens.size() || !parse_real(tokens[position - 1], value))
        stop_run(stop_message::settings_value_invalid, position);
}

}  // namespace

// The order of the reads is the order of the file. The first bad position stops the run, and
// tokens after the ninth are not looked at.
run_settings parse_run_settings(std::string_view text) {
    const std::vector<std::string_view> tokens = split_tokens(text);
    run_settings settings;
    read_code(tokens, 1, settings.metric);
    read_real(tokens, 2, settings.minkowski_p);
    read_code(tokens, 3, settings.root_mode);
    read_real(tokens, 4, settings.x_multiple);
    read_code(tokens, 5, settings.method);
    read_real(tokens, 6, settings.ce_limit);
    read_real(tokens, 7, settings.deviation_limit);
    read_code(tokens, 8, settings.scope);
    read_code(tokens, 9, settings.target_count);
    return settings;
}

run_settings read_run_settings() { return parse_run_settings(read_run_input(folder_paths::run_settings)); }

void check_run_settings(const run_settings& settings) {
    if (find_metric(settings.metric) == nullptr)
        stop_run(stop_message::metric_unsupported, code_number(settings.metric));
    // The root mode matters here only with the Minkowski metric; with another metric any integer
    // passes.
    if (settings.metric == metric_code::minkowski && find_root_mode(settings.root_mode) == nullptr)
        stop_run(stop_message::root_mode_unsupported, code_number(settings.root_mode));
    if (find_scope(settings.scope) == nullptr) stop_run(stop_message::scope_unsupported, code_number(settings.scope));
}

void check_target_count(const run_settings& settings, int catchments) {
    // Only the scope that takes the first targets is held to the count: with 10 catchments, 10
    // passes and 11 stops the run.
    if (settings.scope == scope_code::first && settings.target_count > catchments)
        stop_run(stop_message::target_count_too_large, settings.target_count, catchments);
}
