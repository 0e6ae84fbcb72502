#pragma once

#include "common/command_line.h"
#include "common/option_table.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"
#include "vocabulary/codes.h"

// The rows of the options that more than one tool takes, each declared here
// once: the tool's table gives the help line where its tool says it its own
// way. Each sets the field of the tool's settings named beside it.

// -h, --help: `help`.
template <class Settings>
constexpr option_row<Settings> help_option{{"--help", nullptr, "vypise tuto napovedu", "-h"},
                                           [](Settings& settings, const given_option&, const char*) {
                                               settings.help = true;
                                           }};

// --version: `version`.
template <class Settings>
constexpr option_row<Settings> version_option{{"--version", nullptr, "vypise verzi"},
                                              [](Settings& settings, const given_option&, const char*) {
                                                  settings.version = true;
                                              }};

// --pracovni-slozka SLOZKA: `working_folder`, never empty.
template <class Settings>
constexpr option_row<Settings> working_folder_option(
    const char* help = "pracovni slozka (bez volby: aktualni slozka)") {
    return {{"--pracovni-slozka", "SLOZKA", help}, [](Settings& settings, const given_option& option, const char* program) {
                settings.working_folder = option.value;
                if (settings.working_folder.empty()) stop_for_missing_value("--pracovni-slozka", program);
            }};
}

// --metoda MD|CE: `method_tag`, in upper case.
template <class Settings>
constexpr option_row<Settings> method_option(const char* help) {
    return {{"--metoda", "MD|CE", help}, [](Settings& settings, const given_option& option, const char*) {
                settings.method_tag = method_of_option(option.value).tag;
            }};
}

// --znacka ZNACKA: `report_tag` (command_line says which tags are taken).
template <class Settings>
constexpr option_row<Settings> report_tag_option(const char* help) {
    return {{"--znacka", "ZNACKA", help}, [](Settings& settings, const given_option& option, const char* program) {
                settings.report_tag = report_tag_of_option(option.value, program);
            }};
}

// --souradnice SIRKA,DELKA: `coordinates`.
template <class Settings>
void apply_coordinates(Settings& settings, const given_option& option, const char* program) {
    settings.coordinates = coordinate_columns_of_option(option.value, program);
}

template <class Settings>
constexpr option_row<Settings> coordinates_option(const char* help) {
    return {{"--souradnice", "SIRKA,DELKA", help}, apply_coordinates<Settings>};
}

// The options of the comparison, in the tools that score combinations
// (vyhodnoceni_kombinaci, hledani_deskriptoru). Every one of them but
// --odchylka implies --srovnani (`comparison`: the baselines and the
// bootstrap), and any of them sets `comparison_options_given`: the pages then
// warn about the calibrated parameters.
template <class Settings>
void imply_comparison(Settings& settings) {
    settings.comparison = true;
    settings.comparison_options_given = true;
}

template <class Settings>
constexpr option_row<Settings> comparison_option(const char* help) {
    return {{"--srovnani", nullptr, help},
            [](Settings& settings, const given_option&, const char*) { imply_comparison(settings); }};
}

// --souradnice, which adds spatial proximity to the comparison.
template <class Settings>
constexpr option_row<Settings> compared_coordinates_option(const char* help) {
    return {{"--souradnice", "SIRKA,DELKA", help}, [](Settings& settings, const given_option& option, const char* program) {
                imply_comparison(settings);
                apply_coordinates(settings, option, program);
            }};
}

// --prevzorkovani N: `resamples`.
template <class Settings>
constexpr option_row<Settings> resamples_option(const char* help) {
    return {{"--prevzorkovani", "N", help}, [](Settings& settings, const given_option& option, const char* program) {
                imply_comparison(settings);
                settings.resamples = resample_count_of_option(option.value, program);
            }};
}

// --blizkost-k K: `proximity_donors`.
template <class Settings>
constexpr option_row<Settings> proximity_donors_option(
    const char* help = "pocet darcu prostorove blizkosti s k darci (bez volby:\n"
                       "max_darcu, jinak 5; jen se --souradnice; zahrnuje\n"
                       "--srovnani)") {
    return {{"--blizkost-k", "K", help}, [](Settings& settings, const given_option& option, const char* program) {
                imply_comparison(settings);
                settings.proximity_donors = proximity_donors_of_option(option.value, program);
            }};
}

// --blizkost-k weighs spatial proximity, which takes the coordinates: a
// rule between options, for the table's check.
template <class Settings>
void check_proximity_needs_coordinates(const Settings& settings) {
    if (settings.proximity_donors > 0 && !settings.coordinates)
        stop_without_pause(stop_message::option_needs_coordinates, "--blizkost-k");
}

// The scheme of a transfer (common/transfer_scheme.h), in the tools that
// take one: --nejblizsich K sets `scheme.nearest_donors`, --slouceni PRAVIDLO
// `scheme.combination`.
template <class Settings>
constexpr option_row<Settings> nearest_donors_option(
    const char* help = "darci: K nejblizsich povodi v prostoru schematu\n"
                       "(bez nasobku x_multiple, proverovani a max_darcu)") {
    return {{"--nejblizsich", "K", help}, [](Settings& settings, const given_option& option, const char* program) {
                settings.scheme.nearest_donors = nearest_donors_of_option(option.value, program);
            }};
}

template <class Settings>
constexpr option_row<Settings> combination_rule_option(
    const char* help = "slouceni parametru darcu s vahami 1/vzdalenost:\n"
                       "prumer (bez volby), median (kazdeho parametru),\n"
                       "logprumer (prumer logaritmu kladnych parametru)\n"
                       "nebo medoid (cela sada darce nejblize ostatnim)") {
    return {{"--slouceni", "PRAVIDLO", help}, [](Settings& settings, const given_option& option, const char* program) {
                settings.scheme.combination = combination_rule_of_option(option.value, program);
            }};
}

// --odchylka procenta|rozpeti: `deviations`; no comparison.
template <class Settings>
constexpr option_row<Settings> deviations_option(const char* help) {
    return {{"--odchylka", "procenta|rozpeti", help}, [](Settings& settings, const given_option& option, const char* program) {
                settings.comparison_options_given = true;
                settings.deviations = deviation_kind_of_option(option.value, program).code;
            }};
}
