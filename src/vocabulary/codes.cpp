#include "vocabulary/codes.h"

#include <cstring>
#include <string>

#include "data/normalisation.h"
#include "donors/distance.h"

namespace {

// Finds the row of a code in a table, or null.
template <class Row, std::size_t Size, class Code>
const Row* row_of(const Row (&table)[Size], Code code) {
    for (const Row& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

const method_row methods[] = {
    {method_code::md, "MD", "", "pocet povodi s max odchylkou ", 6},
    {method_code::ce, "CE", "reseni dle CE\n", "pocet CE vetsich nez ", 4},
};

const metric_row metrics[] = {
    {metric_code::minkowski, "reseni dle Minkowskeho metriky\n", "Minkowski", minkowski_distance, minkowski_scan},
    {metric_code::cosine, "reseni dle Kosinove metriky\n", "kosinova", cosine_distance, scan_each<cosine_distance>},
    {metric_code::chebyshev, "reseni dle Chebysevovy metriky\n", "Chebysevova", chebyshev_distance,
     scan_each<chebyshev_distance>},
    {metric_code::canberra, "reseni dle Canberrske metriky\n", "Canberrska", canberra_distance,
     scan_each<canberra_distance>},
    {metric_code::bray_curtis, "reseni dle Bray-Curtisovy metriky\n", "Bray-Curtisova", bray_curtis_distance,
     scan_each<bray_curtis_distance>},
};

const root_mode_row root_modes[] = {
    {root_mode_code::root, "s odmocninou 1/p"},
    {root_mode_code::sum, "bez odmocniny"},
};

const scope_row scopes[] = {
    {scope_code::all, "pocitam vsechna povodi\n"},
    {scope_code::first, "pocitam pouze %d povodi\n"},
};

const normalisation_row normalisations[] = {
    {normalisation_code::raw, "x", column_needs::nothing, raw_value},
    {normalisation_code::by_max, "x / max", column_needs::extremes, value_by_max},
    {normalisation_code::by_range, "x / (max - min)", column_needs::extremes, value_by_range},
    {normalisation_code::min_max, "(x - min) / (max - min)", column_needs::extremes, value_min_max},
    {normalisation_code::by_sd, "x / sd", column_needs::moments, value_by_sd},
    {normalisation_code::z_score, "(x - prumer) / sd", column_needs::moments, value_z_score},
};

}  // namespace

const method_row* find_method(method_code code) { return row_of(methods, code); }

// The tag as it is, or wholly in lower case ("ce"), as users type it.
const method_row* find_method_by_tag(const char* tag) {
    for (const method_row& row : methods) {
        std::string lower = row.tag;
        for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
        if (std::strcmp(row.tag, tag) == 0 || lower == tag) return &row;
    }
    return nullptr;
}


const metric_row* find_metric(metric_code code) { return row_of(metrics, code); }
const root_mode_row* find_root_mode(root_mode_code code) { return row_of(root_modes, code); }
const scope_row* find_scope(scope_code code) { return row_of(scopes, code); }
const normalisation_row* find_normalisation(normalisation_code code) { return row_of(normalisations, code); }
