/*
 * Decides whether spatial proximity is recommended over the best combination, and writes the
 * command line for either. proximity_recommended looks up the verdict under the spread measure;
 * proximity_command and set_command build the text from shared option helpers, which return their
 * own leading space so that parts can simply be appended.
 */
#include "ranking/recommendation.h"

#include <cmath>

#include "data/location_member.h"
#include "ranking/comparison.h"
#include "ranking/verdict_text.h"

namespace {

std::string rule_option(combination_rule rule) {
    if (rule == combination_rule::mean) return "";
    return std::string(" --slouceni ") + find_combination_rule(rule)->option_value;
}

std::string coordinates_option(coordinate_columns coordinates) {
    return " --souradnice " + std::to_string(coordinates.latitude) + ',' + std::to_string(coordinates.longitude);
}

}  // namespace

bool proximity_recommended(const run_comparison& comparison, const std::string& validated_row) {
    if (!comparison.proximity) return false;
    const std::vector<scheme_result>& spread = schemes_under(comparison, deviation_kind::spread);
    // The loop runs to the end and the last match wins, so a validated row replaces the plain
    // baseline row. If neither is found, proximity is recommended, as it is for any verdict other
    // than better.
    const scheme_result* judged = nullptr;
    for (const scheme_result& scheme : spread)
        if (scheme.name == baseline_names[3] || (!validated_row.empty() && scheme.name == validated_row))
            judged = &scheme;  // the validated row, where there is one, stands after the baselines
    return judged == nullptr || judged->verdict.state != verdict_state::better;
}

bool has_recommendation(const run_comparison& comparison) {
    // The first scheme is the best combination, so its score answers for all.
    return !comparison.schemes.empty() && !std::isnan(comparison.schemes.front().summary.score);
}

std::string proximity_command(const proximity_setting& setting, coordinate_columns coordinates) {
    return "prenos_parametru --blizkost-k " + std::to_string(setting.nearest) + rule_option(setting.rule) +
           coordinates_option(coordinates);
}

std::string set_command(const combination& members, const transfer_scheme& scheme, coordinate_columns coordinates) {
    std::string command = "prenos_parametru --sada ";
    for (std::size_t m = 0; m < members.size(); ++m)
        command += (m == 0 ? "" : ",") + (is_location_member(members[m]) ? location_member_text(members[m])
                                                                          : std::to_string(members[m]));
    // 0 stands for no limit on the donors, and the option is left out.
    if (scheme.nearest_donors > 0) command += " --nejblizsich " + std::to_string(scheme.nearest_donors);
    command += rule_option(scheme.combination);
    if (has_location_member(members)) command += coordinates_option(coordinates);
    return command;
}
