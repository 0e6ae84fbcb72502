#include "run/run_settings_file.h"

#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "common/stop_messages.h"

namespace {

const char* const settings_path = "settings/settings_clus.txt";

// A value missing or unreadable stops the run at once: no later value may
// slide into its place.
void read_int(const std::vector<std::string_view>& tokens, int position, int& value) {
    if (static_cast<std::size_t>(position) > tokens.size() || !parse_int(tokens[position - 1], value))
        stop_run(stop_message::settings_value_invalid, position);
}

void read_real(const std::vector<std::string_view>& tokens, int position, double& value) {
    if (static_cast<std::size_t>(position) > tokens.size() || !parse_real(tokens[position - 1], value))
        stop_run(stop_message::settings_value_invalid, position);
}

const char* metric_line(int metric) {
    switch (metric) {
        case 1: return "reseni dle Minkowskeho metriky\n";
        case 2: return "reseni dle Kosinove metriky\n";
        case 3: return "reseni dle Chebysevovy metriky\n";
        case 4: return "reseni dle Canberrske metriky\n";
        case 5: return "reseni dle Bray-Curtisovy metriky\n";
        default: return "";
    }
}

}  // namespace

run_settings parse_run_settings(std::string_view text) {
    const std::vector<std::string_view> tokens = split_tokens(text);
    run_settings settings;
    read_int(tokens, 1, settings.metric);
    read_real(tokens, 2, settings.minkowski_p);
    read_int(tokens, 3, settings.root_mode);
    read_real(tokens, 4, settings.x_multiple);
    read_int(tokens, 5, settings.method);
    read_real(tokens, 6, settings.ce_limit);
    read_real(tokens, 7, settings.deviation_limit);
    read_int(tokens, 8, settings.scope);
    read_int(tokens, 9, settings.target_count);
    return settings;
}

run_settings read_run_settings() {
    return parse_run_settings(read_run_input(settings_path, "settings_clus.txt", stop_message::settings_not_found));
}

std::string run_settings_report(const run_settings& settings) {
    std::string report;
    if (settings.scope == 1) report += "pocitam vsechna povodi\n";
    if (settings.scope == 2) report += printf_text("pocitam pouze %d povodi\n", settings.target_count);
    report += printf_text("typ metriky: %.0f\t odmocneni ve vypoctu: %d\n", settings.minkowski_p, settings.root_mode);
    report += printf_text("X-nasobek: %.2f\t mezni vzdalenost: %f\t mezni CE: %.3f\n", settings.x_multiple,
                          settings.deviation_limit, settings.ce_limit);
    report += printf_text("typ pouzite metriky: %d\n", settings.metric);
    report += metric_line(settings.metric);
    return report;
}

void check_run_settings(const run_settings& settings) {
    if (settings.metric < 1 || settings.metric > 5) stop_run(stop_message::metric_unsupported, settings.metric);
    if (settings.metric == 1 && settings.root_mode != 1 && settings.root_mode != 2)
        stop_run(stop_message::root_mode_unsupported, settings.root_mode);
    if (settings.scope != 1 && settings.scope != 2) stop_run(stop_message::scope_unsupported, settings.scope);
}

void check_target_count(const run_settings& settings, int catchments) {
    if (settings.scope == 2 && settings.target_count > catchments)
        stop_run(stop_message::target_count_too_large, settings.target_count, catchments);
}
