#pragma once

#include <span>

// The codes of the run settings and the descriptor settings. Method, root
// mode and scope have their one table here: the code, the text the console
// shows for it and, where result files carry it, the tag of their names. The
// metric and normalisation tables stand beside their functions
// (donors/distance, data/normalisation), so a new metric or normalisation is
// its function plus its row in one file. Every use reads from these tables; a
// code without a row is one the tools do not know (the settings checks stop on
// it).

// method (run setting 5): how the candidates are screened.
enum class method_code : int { md = 1, ce = 2 };
struct method_row {
    method_code code;
    const char* tag;           // in the result file names and the evaluation's names
    const char* branch_line;   // printed before the donor count ("" for none)
    const char* count_text;    // the donor count line up to its limit
    int limit_decimals;        // of that limit
};
const method_row* find_method(method_code code);
const method_row* find_method_by_tag(const char* tag);  // "MD", "CE"; "md", "ce" too

// metric (run setting 1): how far two catchments lie apart.
enum class metric_code : int { minkowski = 1, cosine = 2, chebyshev = 3, canberra = 4, bray_curtis = 5 };

// root_mode (run setting 3): Minkowski with or without the 1/p root.
enum class root_mode_code : int { root = 1, sum = 2 };
struct root_mode_row {
    root_mode_code code;
    const char* name;
};
const root_mode_row* find_root_mode(root_mode_code code);

// scope (run setting 8): which catchments are targets.
enum class scope_code : int { all = 1, first = 2 };
struct scope_row {
    scope_code code;
    const char* console_line;  // with %d for target_count where it needs one
};
const scope_row* find_scope(scope_code code);

// normalisation (settings_deskriptory.txt): how each descriptor column is
// rescaled before any distance is measured.
enum class normalisation_code : int { raw = 1, by_max = 2, by_range = 3, min_max = 4, by_sd = 5, z_score = 6 };

// --odchylka of the tools that score combinations: how the deviation of a
// transferred parameter from the calibrated one is measured.
enum class deviation_kind : int { percent = 1, spread = 2 };
struct deviation_kind_row {
    deviation_kind code;
    const char* option_value;  // "procenta", "rozpeti"
    const char* unit;          // of the score in console headings: "%", "% rozpeti"
};
const deviation_kind_row* find_deviation_kind(deviation_kind code);
const deviation_kind_row* find_deviation_kind_by_option(const char* value);

// --slouceni: how the parameters of a target's donors are combined into its
// transferred ones (weighted_mean/combination_rules.h).
enum class combination_rule : int { mean = 1, median = 2, log_mean = 3, medoid = 4 };
struct combination_rule_row {
    combination_rule code;
    const char* option_value;  // "prumer", "median", "logprumer", "medoid"
    const char* text;          // on the console and the pages: "vazeny prumer", ...
};
const combination_rule_row* find_combination_rule(combination_rule code);
const combination_rule_row* find_combination_rule_by_option(const char* value);
// Every rule, in the order of the table (the search's grid takes them so).
std::span<const combination_rule_row> all_combination_rules();

// The row of a code in one of the tables, or null.
template <class Row, auto Size, class Code>
const Row* row_of(const Row (&table)[Size], Code code) {
    for (const Row& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

// The code as the settings file wrote it.
template <class Code>
constexpr int code_number(Code code) {
    return static_cast<int>(code);
}
