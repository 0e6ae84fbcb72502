/*
 * Builds the grid of transfer schemes from the defaults or from an option's list and expands it
 * into the list of pairs. Both dimensions are kept sorted and free of duplicates when they come
 * from an option, so the order in which a user writes the tokens does not change the order of the
 * schemes.
 */
#include "hledani_deskriptoru/scheme_grid.h"

#include <algorithm>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

constexpr char candidates_token[] = "kandidati";
constexpr int default_nearest[] = {1, 2, 3, 5, 8, 12, 20, 30};

}  // namespace

scheme_grid default_scheme_grid() {
    scheme_grid grid;
    // Donor rule 0 is the candidates' rule; being the smallest value, it also stays first after
    // the sort in scheme_grid_of_option.
    grid.donor_rules.push_back(0);
    grid.donor_rules.insert(grid.donor_rules.end(), std::begin(default_nearest), std::end(default_nearest));
    for (const combination_rule_row& rule : all_combination_rules()) grid.combination_rules.push_back(rule.code);
    return grid;
}

scheme_grid scheme_grid_of_option(const std::string& value) {
    scheme_grid given;
    std::string_view rest = value;
    // The condition tests the whole value, so it just skips the loop for an empty option; the loop
    // itself ends at the last token by the break. A trailing comma therefore yields one more,
    // empty token that is tested like the others.
    while (!value.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string token(rest.substr(0, comma));
        int k = 0;
        if (token == candidates_token) {
            given.donor_rules.push_back(0);
        } else if (parse_int(token, k) && k >= 1) {
            given.donor_rules.push_back(k);
        } else if (const combination_rule_row* rule = find_combination_rule_by_option(token.c_str())) {
            given.combination_rules.push_back(rule->code);
        } else {
            stop_without_pause(search_message::bad_scheme_grid, quoted_value(token).c_str());
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    const scheme_grid whole = default_scheme_grid();
    if (given.donor_rules.empty()) given.donor_rules = whole.donor_rules;
    if (given.combination_rules.empty()) given.combination_rules = whole.combination_rules;
    // Sorting comes first because std::unique drops adjacent duplicates only: "12,5,5" becomes {5,
    // 12}.
    std::sort(given.donor_rules.begin(), given.donor_rules.end());
    given.donor_rules.erase(std::unique(given.donor_rules.begin(), given.donor_rules.end()), given.donor_rules.end());
    std::sort(given.combination_rules.begin(), given.combination_rules.end());
    given.combination_rules.erase(std::unique(given.combination_rules.begin(), given.combination_rules.end()),
                                  given.combination_rules.end());
    return given;
}

std::vector<transfer_scheme> grid_schemes(const scheme_grid& grid) {
    std::vector<transfer_scheme> schemes;
    // The donor rule is the outer loop: "3,kandidati,median" gives (0, median), then (3, median).
    for (const int donor_rule : grid.donor_rules)
        for (const combination_rule rule : grid.combination_rules) schemes.push_back({donor_rule, rule});
    return schemes;
}
