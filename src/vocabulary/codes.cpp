/*
 * Holds the fixed tables that tie setting codes to their texts, and finds rows in them. Lookups by
 * code share one linear scan, while lookups by tag or option compare strings. Both return a
 * pointer into a static table, valid for the whole run, or null when nothing matches, so callers
 * must check it.
 */
#include "vocabulary/codes.h"

#include <cstring>
#include <string>

namespace {

const method_row methods[] = {
    {method_code::md, "MD", "", "pocet povodi s max odchylkou ", 6},
    {method_code::ce, "CE", "reseni dle CE\n", "pocet CE vetsich nez ", 4},
};

const root_mode_row root_modes[] = {
    {root_mode_code::root, "s odmocninou 1/p"},
    {root_mode_code::sum, "bez odmocniny"},
};

// Only the second text holds a %d, so whoever formats it must supply an int.
const scope_row scopes[] = {
    {scope_code::all, "pocitam vsechna povodi\n"},
    {scope_code::first, "pocitam pouze %d povodi\n"},
};

const deviation_kind_row deviation_kinds[] = {
    {deviation_kind::percent, "procenta", "%"},
    {deviation_kind::spread, "rozpeti", "% rozpeti"},
};

const combination_rule_row combination_rules[] = {
    {combination_rule::mean, "prumer", "vazeny prumer"},
    {combination_rule::median, "median", "vazeny median"},
    {combination_rule::log_mean, "logprumer", "vazeny prumer logaritmu"},
    {combination_rule::medoid, "medoid", "vazeny medoid"},
};

}  // namespace

const method_row* find_method(method_code code) { return row_of(methods, code); }

// The tag as it is, or wholly in lower case ("ce"), as users type it.
const method_row* find_method_by_tag(const char* tag) {
    for (const method_row& row : methods) {
        std::string lower = row.tag;
        // This shift is right only for the capitals A to Z, which is all the tags here contain; a
        // digit or a small letter would come out as another character.
        for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
        // Mixed case such as "Ce" matches neither form and ends in null.
        if (std::strcmp(row.tag, tag) == 0 || lower == tag) return &row;
    }
    return nullptr;
}

const root_mode_row* find_root_mode(root_mode_code code) { return row_of(root_modes, code); }
const scope_row* find_scope(scope_code code) { return row_of(scopes, code); }

const deviation_kind_row* find_deviation_kind(deviation_kind code) { return row_of(deviation_kinds, code); }
// The match is exact, capitals included, and value must not be null.
const deviation_kind_row* find_deviation_kind_by_option(const char* value) {
    for (const deviation_kind_row& row : deviation_kinds)
        if (std::strcmp(row.option_value, value) == 0) return &row;
    return nullptr;
}

const combination_rule_row* find_combination_rule(combination_rule code) { return row_of(combination_rules, code); }
const combination_rule_row* find_combination_rule_by_option(const char* value) {
    for (const combination_rule_row& row : combination_rules)
        if (std::strcmp(row.option_value, value) == 0) return &row;
    return nullptr;
}
// The span views the static table itself, so nothing is copied.
std::span<const combination_rule_row> all_combination_rules() { return combination_rules; }
