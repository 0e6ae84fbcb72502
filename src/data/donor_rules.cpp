/*
 * Decides which gauged catchments may be donors and which targets count in scores, from two
 * optional inputs. read_donor_rules leads: it parses the settings first, because their thresholds
 * tell whether the efficiencies are needed at all. efficiency_of_rows then joins the efficiency
 * table to the tool's rows by ID, and make_donor_rules compares each value with the thresholds. A
 * fault stops the run where it is found, and the code after each check relies on that.
 */
#include "data/donor_rules.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

// In the order of the values in the settings file, so that position - 1 finds the name.
constexpr const char* setting_names[] = {"min_ucinnost_darce", "min_ucinnost_cile", "max_darcu"};

// The line of a token within the text it was split from, from 1.
int line_of(std::string_view text, std::string_view token) {
    const auto offset = static_cast<std::size_t>(token.data() - text.data());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string_view token_at(const std::vector<std::string_view>& tokens, int position) {
    if (static_cast<std::size_t>(position) > tokens.size())
        stop_run(stop_message::donor_rule_missing, position, setting_names[position - 1]);
    return tokens[static_cast<std::size_t>(position) - 1];
}

double threshold_at(std::string_view text, const std::vector<std::string_view>& tokens, int position) {
    const std::string_view token = token_at(tokens, position);
    double value = 0.0;
    // NaN is refused because every comparison with it is false: as a threshold it would rule out
    // all rows. An infinite value that parses is accepted.
    if (!parse_real(token, value) || std::isnan(value))
        stop_run(stop_message::donor_rule_threshold_invalid, line_of(text, token), position, setting_names[position - 1],
                 quoted_value(token).c_str(),
                 token.find(',') != std::string_view::npos ? stop_message::decimal_comma_note : "");
    return value;
}

// Every gauged catchment the table lacks, in one stop: the first, how many,
// and the first ten.
void stop_for_missing_ids(const catchment_table& parameter_table, const std::unordered_map<double, int>& row_of_id) {
    constexpr int listed = 10;
    std::vector<double> missing;
    for (int r = 0; r < parameter_table.rows; ++r)
        if (!row_of_id.contains(parameter_table.id(r))) missing.push_back(parameter_table.id(r));
    if (missing.empty()) return;
    // A single missing ID has its own message, without a count or a list.
    if (missing.size() == 1) stop_run(stop_message::efficiency_id_missing, missing.front());
    std::string ids;
    for (std::size_t i = 0; i < missing.size() && i < listed; ++i) {
        if (i > 0) ids += ' ';
        ids += fixed_text(missing[i], 0);
    }
    // Ten missing IDs are listed in full; the dots appear from the eleventh.
    if (missing.size() > listed) ids += " ...";
    stop_run(stop_message::efficiency_ids_missing, missing.front(), static_cast<int>(missing.size()), ids.c_str());
}

// The first efficiency above 1 from the top: a table in percent, most likely.
void stop_for_efficiency_above_one(const catchment_table& table, const std::vector<row_origin>& origins) {
    for (int r = 0; r < table.rows; ++r) {
        const double value = table.row(r)[1];
        // Written as a negation so that NaN passes on as no fault; make_donor_rules later gives
        // such a row neither role.
        if (!(value > 1.0)) continue;
        const row_origin& origin = origins[static_cast<std::size_t>(r)];
        std::string text;
        append_shortest(text, value);
        stop_run(stop_message::efficiency_above_one, origin.line, origin.id_text.c_str(), text.c_str());
    }
}

}  // namespace

donor_rule_settings parse_donor_rule_settings(std::string_view text) {
    const std::vector<std::string_view> tokens = split_tokens(text);
    donor_rule_settings settings;
    // The values are taken in file order, so the first faulty one is the one reported.
    settings.min_donor_efficiency = threshold_at(text, tokens, 1);
    settings.min_target_efficiency = threshold_at(text, tokens, 2);
    const std::string_view cap = token_at(tokens, 3);
    if (!parse_int(cap, settings.max_donors) || settings.max_donors < 0)
        stop_run(stop_message::donor_rule_cap_invalid, line_of(text, cap), quoted_value(cap).c_str());
    return settings;
}

// The flags are empty when no threshold applies, and the count is then 0, in line with is_eligible
// and is_scored accepting every row.
int donor_rules::ineligible_count() const { return static_cast<int>(std::count(eligible.begin(), eligible.end(), char{0})); }
int donor_rules::unscored_count() const { return static_cast<int>(std::count(scored.begin(), scored.end(), char{0})); }

std::vector<double> efficiency_of_rows(std::string_view text, const catchment_table& parameter_table,
                                       const catchment_table& rows, table_codes* codes) {
    const char* const file_name = folder_paths::calibration_efficiency_table.name;
    const catchment_table table = parse_catchment_table(text, file_name);
    const std::vector<row_origin> origins = table_row_origins(text);
    // The width includes the ID, so one value per catchment means the two fields the message asks
    // for.
    if (table.value_count() != 1)
        stop_run(stop_message::table_field_count, file_name, origins.front().line, 2, "", table.width, "");

    std::unordered_map<double, int> row_of_id;
    for (int r = 0; r < table.rows; ++r) {
        // emplace leaves an existing entry alone, so on a repeat it still holds the first row, and
        // the message can name both lines. The key is the number, so 007 and 7 are the same ID.
        const auto [earlier, first] = row_of_id.emplace(table.id(r), r);
        if (!first) {
            const row_origin& origin = origins[static_cast<std::size_t>(r)];
            stop_run(stop_message::efficiency_id_repeated, origin.line, origin.id_text.c_str(),
                     origins[static_cast<std::size_t>(earlier->second)].line);
        }
    }
    stop_for_missing_ids(parameter_table, row_of_id);
    stop_for_efficiency_above_one(table, origins);

    // The codes are negative and pass the check for values above 1, so they are collected here,
    // from the whole table, including catchments that no row uses.
    if (codes != nullptr) *codes = missing_data_codes(table, file_name);
    std::vector<double> efficiency(static_cast<std::size_t>(rows.rows));
    // The missing-ID check covered the parameter table, not these rows. Each ID in rows must
    // therefore also be in the efficiency table, or at() throws.
    for (int r = 0; r < rows.rows; ++r) efficiency[static_cast<std::size_t>(r)] = table.row(row_of_id.at(rows.id(r)))[1];
    return efficiency;
}

donor_rules make_donor_rules(const donor_rule_settings* settings, std::vector<double> efficiency) {
    donor_rules rules;
    rules.efficiency = std::move(efficiency);
    // Without settings the efficiencies are kept but the flags stay empty, so no row is excluded.
    if (settings == nullptr) return rules;
    rules.in_use = true;
    rules.settings = *settings;
    for (const double value : rules.efficiency) {
        // The thresholds are inclusive and independent: with 0.5 for donors and 0.6 for targets, a
        // catchment at 0.55 gives its parameters but is not scored.
        rules.eligible.push_back(value >= settings->min_donor_efficiency ? 1 : 0);
        rules.scored.push_back(value >= settings->min_target_efficiency ? 1 : 0);
    }
    return rules;
}

bool donor_rules_given() {
    // Every status except missing counts as given.
    return read_input_file(folder_paths::donor_rule_settings.path).status != input_status::missing;
}

donor_rules read_donor_rules(const catchment_table& parameter_table, const catchment_table& rows) {
    std::string text;
    donor_rule_settings settings;
    const bool given = read_optional_run_input(folder_paths::donor_rule_settings, text);
    if (given) settings = parse_donor_rule_settings(text);
    if (given && !settings.needs_efficiency()) {
        // No efficiencies means no flags, so every row stays eligible and scored while the
        // settings still carry the donor cap.
        donor_rules rules = make_donor_rules(&settings, {});
        rules.efficiency_unread = true;
        return rules;
    }

    const input_path& table = folder_paths::calibration_efficiency_table;
    // The text is reused for the table; the settings were parsed into plain numbers before this
    // overwrites it.
    if (!read_optional_run_input(table, text)) {
        // Passed as an argument, so a percent sign in the message is not read as a format.
        if (given) stop_run("%s", table.missing_message);
        return {};
    }
    table_codes codes;
    donor_rules rules = make_donor_rules(given ? &settings : nullptr, efficiency_of_rows(text, parameter_table, rows, &codes));
    rules.efficiency_codes = std::move(codes);
    return rules;
}
