#pragma once

// The codes of the run settings and the descriptor settings, each with its
// one table: the code, the text the console shows for it and, where result
// files carry it, the tag of their names. Every use reads from these tables;
// a code without a row is one the tools do not know (the settings checks stop
// on it). The metric and normalisation rows also carry the function that
// does the work, so a new metric or normalisation is its function plus its
// row.

struct column_statistics;
struct metric_options;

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
using pair_distance = double (*)(const double* a, const double* b, int n, const metric_options& options);
// The distances of one row a to `count` rows starting at b, `stride` values
// apart, into out; b[i * stride] is the ID of row i, its values follow.
using distance_scan = void (*)(const double* a, const double* b, int count, int stride, int n,
                               const metric_options& options, double* out);
struct metric_row {
    metric_code code;
    const char* console_line;  // the settings report's last line
    const char* name;
    pair_distance distance;
    distance_scan scan;
};
const metric_row* find_metric(metric_code code);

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
enum class column_needs { nothing, extremes, moments };
struct normalisation_row {
    normalisation_code code;
    const char* name;
    column_needs needs;  // which statistics of the column the value needs
    double (*value)(double x, const column_statistics& column);
};
const normalisation_row* find_normalisation(normalisation_code code);

// The code as the settings file wrote it.
template <class Code>
constexpr int code_number(Code code) {
    return static_cast<int>(code);
}
