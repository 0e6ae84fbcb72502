/*
 * Turns the command line into a search_options and stops on values or combinations that do not
 * fit. The table's rows each convert and range-check one value without regard to the others.
 * check_search_options then derives the mode from which options were given and rejects those that
 * clash with it or with each other. It reads the fields the rows have filled, so it has to run
 * after them.
 */
#include "hledani_deskriptoru/search_options.h"

#include <algorithm>

#include "common/number_parse.h"
#include "common/run_stop.h"
#include "common/shared_options.h"
#include "data/location_member.h"
#include "vocabulary/codes.h"
#include "vocabulary/stop_messages.h"

namespace {

// Serves several options, so the message takes the name from the option's own definition. As 0 is
// refused, a 0 in size, max_size, merge_parts or keep_best can stand for an option not given.
int positive(const given_option& option) {
    int value = 0;
    if (!parse_int(option.value, value) || value < 1)
        stop_without_pause(search_message::not_a_size, option.definition->name, quoted_option_value(option.value).c_str());
    return value;
}

// Starts at 2 because a single group would leave no targets to choose a combination from. The
// refused 0 stays free to mean no cross-validation.
int fold_count(const given_option& option) {
    int value = 0;
    if (!parse_int(option.value, value) || value < 2)
        stop_without_pause(search_message::bad_folds, quoted_option_value(option.value).c_str());
    return value;
}

// Splits at the first slash: "3/8" gives slice 3 of 8. Both numbers are stored only after all
// tests pass.
void parse_slice(const std::string& text, search_options& options) {
    const std::size_t slash = text.find('/');
    int slice = 0;
    int slices = 0;
    if (slash == std::string::npos || !parse_int(std::string_view(text).substr(0, slash), slice) ||
        !parse_int(std::string_view(text).substr(slash + 1), slices) || slice < 1 || slice > slices)
        stop_without_pause(search_message::bad_slice, quoted_option_value(text).c_str());
    options.slice = slice;
    options.slices = slices;
}

// What a given option is for: the options of one mode need it.
struct given_flags {
    bool slice = false;
    bool max = false;
    bool pool = false;
    bool certainty = false;
    // Stays nullptr when neither was given, which is how check_combination tests for it; otherwise
    // it is the name to print.
    const char* scheme_option = nullptr;      // the last of --nejblizsich, --slouceni
    const char* comparison_option = nullptr;  // the last of --srovnani, --souradnice, --prevzorkovani, --blizkost-k
    // Also true when no such option was given, so it means something only together with a
    // comparison_option that is not nullptr.
    bool only_coordinates = true;             // every such option given was --souradnice
};

// Works from the options as given, not from the parsed fields, because one option can switch on
// what another stands for: --jistota turns on the comparison too, and a message should name what
// the user typed.
given_flags flags_of(const std::vector<given_option>& given) {
    given_flags flags;
    flags.slice = option_given(given, "--cast");
    flags.max = option_given(given, "--max");
    flags.pool = option_given(given, "--deskriptory");
    flags.certainty = option_given(given, "--jistota");
    for (const given_option& option : given) {
        if (option.is("--nejblizsich") || option.is("--slouceni")) flags.scheme_option = option.definition->name;
        if (!option.is("--srovnani") && !option.is("--souradnice") && !option.is("--prevzorkovani") &&
            !option.is("--blizkost-k"))
            continue;
        // A later option overwrites an earlier one. For "--souradnice 3,4 --srovnani" the name
        // kept is --srovnani and only_coordinates becomes false.
        flags.comparison_option = option.definition->name;
        if (!option.is("--souradnice")) flags.only_coordinates = false;
    }
    return flags;
}

// Whether a list of --detail names location as a member ("poloha..."): such a
// set needs the coordinates.
bool names_location(const column_list& list) {
    // Looks at names only; an empty list gives false.
    return std::any_of(list.begin(), list.end(),
                       [](const column_list_item& item) { return names_location_member(item.name); });
}

// Tests run from top to bottom and the first clash stops the run, so a later test may count on the
// earlier ones. The order also decides which message a command line with several faults gets.
void check_combination(const search_options& options, const given_flags& given) {
    // Must stay first: without a mode, the tests below would blame some other option for the
    // missing one.
    if (options.mode == search_mode::none) stop_without_pause(search_message::no_mode);
    if (given.slice && options.mode != search_mode::all) stop_without_pause(search_message::needs_all, "--cast");
    if (options.merge_parts > 0 && options.mode != search_mode::all)
        stop_without_pause(search_message::needs_all, "--sloucit");
    if (options.keep_best > 0 && options.mode != search_mode::all)
        stop_without_pause(search_message::needs_all, "--nejlepsich");
    // Both options have passed the test for --vsechny by now, so only their meeting is left to
    // refuse: one computes a part, the other reads finished parts.
    if (given.slice && options.merge_parts > 0) stop_without_pause(search_message::slice_and_merge);
    if (options.folds > 0 && options.mode != search_mode::all) stop_without_pause(search_message::needs_all, "--krizove");
    if (options.folds > 0 && (given.slice || options.merge_parts > 0))
        stop_without_pause(search_message::folds_and_parts);
    if (given.max && options.mode != search_mode::forward) stop_without_pause(search_message::needs_forward, "--max");
    if (given.certainty && options.mode != search_mode::forward)
        stop_without_pause(search_message::needs_forward, "--jistota");
    if (options.location && options.mode == search_mode::detail)
        stop_without_pause(search_message::needs_all_or_forward, "--poloha");
    // Tests whether the coordinates are present at all, not which columns they name.
    if (options.location && !options.coordinates) stop_without_pause(stop_message::option_needs_coordinates, "--poloha");
    if (options.location && (given.slice || options.merge_parts > 0))
        stop_without_pause(search_message::location_and_parts);
    if (options.schemata && options.mode == search_mode::detail)
        stop_without_pause(search_message::needs_all_or_forward, "--schemata");
    // A part holds no scheme.
    if (options.schemata && (given.slice || options.merge_parts > 0))
        stop_without_pause(search_message::schemes_and_parts, "--schemata");
    if (given.scheme_option != nullptr && (given.slice || options.merge_parts > 0))
        stop_without_pause(search_message::schemes_and_parts, given.scheme_option);
    // The grid already puts each set under its own range of schemes, so one fixed scheme beside it
    // would contradict it.
    if (options.schemata && given.scheme_option != nullptr)
        stop_without_pause(search_message::schemes_and_scheme, given.scheme_option);
    // What follows concerns --detail alone; the other two modes take both the pool and the
    // comparison options.
    if (options.mode != search_mode::detail) return;
    if (given.pool) stop_without_pause(search_message::needs_all_or_forward, "--deskriptory");
    // A set with location takes the coordinates, and no other option of the comparison.
    const bool located = names_location(options.detail);
    // With a location member in the list, --souradnice alone passes, but adding --srovnani stops
    // the run. Without such a member, --souradnice stops it as well.
    if (given.comparison_option != nullptr && !(located && given.only_coordinates))
        stop_without_pause(search_message::needs_all_or_forward, given.comparison_option);
}

// Then: one mode, and the options it takes.
void check_search_options(search_options& options, const std::vector<given_option>& given) {
    // Presence is read from the given options because the row of --postupne stores nothing.
    const bool all = option_given(given, "--vsechny");
    const bool forward = option_given(given, "--postupne");
    const bool detail = option_given(given, "--detail");
    if (all && forward) stop_without_pause(search_message::two_modes);
    if (detail && (all || forward)) stop_without_pause(search_message::detail_and_mode);
    // At most one of the three is true here, so the order of the choice does not matter. The mode
    // must be set before check_combination, which judges the options by it.
    options.mode = all ? search_mode::all : forward ? search_mode::forward : detail ? search_mode::detail : search_mode::none;
    check_combination(options, flags_of(given));
    check_proximity_needs_coordinates(options);
}

double certainty_of(const std::string& value) {
    double certainty = 0.0;
    // The range is written as a negated "inside" test so that NaN, for which both comparisons are
    // false, is refused too. 1 is accepted; 0 is not, as a stored 0 means that no rule applies.
    if (!parse_real(value, certainty) || !(certainty > 0.0 && certainty <= 1.0))
        stop_without_pause(search_message::bad_certainty, quoted_option_value(value).c_str());
    return certainty;
}

using settings = search_options;

// Each row holds the option's name, the name of its value (nullptr for none), its help text and
// the function that stores it. A new option that depends on a mode also needs a test in
// check_combination, since the rows do not look at the mode.
constexpr option_row<settings> rows[] = {
    {{"--vsechny", "N", "vsechny kombinace N ruznych deskriptoru"},
     [](settings& options, const given_option& option, const char*) { options.size = positive(option); }},
    {{"--postupne", nullptr,
      "postupny vyber: nejlepsi deskriptor, pak vzdy ten,\n"
      "jehoz pridani skore nejvice snizi"},
     [](settings&, const given_option&, const char*) {}},
    {{"--detail", "SEZNAM",
      "tabulka jedne kombinace (sloupce jako 1,2,3,6 nebo nazvy):\n"
      "pro kazde cilove povodi prenesene a kalibrovane parametry\n"
      "a odchylky"},
     [](settings& options, const given_option& option, const char*) {
         // Only the form of the list is judged here, with no descriptor table at hand to look its
         // columns up in.
         if (!parse_column_list(option.value, options.detail))
             stop_without_pause(search_message::bad_pool, "--detail", quoted_option_value(option.value).c_str());
     }},
    {{"--max", "N", "s --postupne: nejvyse N deskriptoru"},
     [](settings& options, const given_option& option, const char*) { options.max_size = positive(option); }},
    {{"--jistota", "P",
      "s --postupne: krok se prijme, jen kdyz je nova sada lepsi\n"
      "nez predchozi alespon v podilu P prevzorkovani\n"
      "(0 < P <= 1; zahrnuje --srovnani)"},
     [](settings& options, const given_option& option, const char*) {
         // The share P is counted over bootstrap resamples, so the rule cannot work without the
         // comparison.
         imply_comparison(options);
         options.certainty = certainty_of(option.value);
     }},
    {{"--deskriptory", "SEZNAM",
      "vybirat jen z techto sloupcu, napr. 1,2,5-9 nebo nazvy\n"
      "sloupcu ze zahlavi tabulky deskriptoru\n"
      "(bez volby: ze vsech deskriptoru)"},
     [](settings& options, const given_option& option, const char*) {
         if (!parse_column_list(option.value, options.pool))
             stop_without_pause(search_message::bad_pool, "--deskriptory", quoted_option_value(option.value).c_str());
     }},
    {{"--cast", "I/K", "s --vsechny: spocte jen I-tou z K casti kombinaci"},
     [](settings& options, const given_option& option, const char*) { parse_slice(option.value, options); }},
    {{"--sloucit", "K", "s --vsechny: slouci K hotovych casti do vysledku"},
     [](settings& options, const given_option& option, const char*) { options.merge_parts = positive(option); }},
    {{"--nejlepsich", "M",
      "s --vsechny: ponecha nejlepsich M kombinaci a zapise vahu\n"
      "deskriptoru pres vsechny kombinace (bez volby: vsechny\n"
      "kombinace do 1000000, nad tim nejlepsich 100000)"},
     [](settings& options, const given_option& option, const char*) { options.keep_best = positive(option); }},
    {{"--krizove", "K",
      "s --vsechny: krizova validace vyberu v K skupinach cilu\n"
      "(K >= 2): kombinace vybrana bez skupiny, hodnocena na ni;\n"
      "zapise krizova_validace_<N>.txt"},
     [](settings& options, const given_option& option, const char*) { options.folds = fold_count(option); }},
    comparison_option<settings>("s --vsechny a --postupne: srovna nejlepsi kombinaci\n"
                                "s regionalnim medianem parametru a bootstrapem spocte\n"
                                "90% interval skore (--vsechny: 20 nejlepsich, --postupne:\n"
                                "sady kroku); zapise srovnani_<N>.txt, srovnani_postupne.txt"),
    compared_coordinates_option<settings>("se zemepisnou sirkou a delkou ve stupnich v techto\n"
                                          "sloupcich deskriptoru srovna i s prostorovou blizkosti\n"
                                          "(zahrnuje --srovnani)"),
    {{"--poloha", nullptr,
      "s --vsechny a --postupne (a --souradnice): i poloha\n"
      "povodi jako clen kombinace s vahou 0.5, 1, 2, 4, 8\n"
      "nebo 16 (polohax0.5 .. polohax16; v --detail jako clen\n"
      "sady)"},
     [](settings& options, const given_option&, const char*) { options.location = true; }},
    {{"--schemata", "VYBER",
      "s --vsechny a --postupne: kazda sada i s kazdym\n"
      "schematem prenosu (darci: kandidati, nebo k\n"
      "nejblizsich pro k 1,2,3,5,8,12,20,30; slouceni:\n"
      "prumer, median, logprumer, medoid; s --poloha i\n"
      "vahy 32 a 64); VYBER zuzi mrizku, napr. 5,8,median",
      nullptr, true},
     [](settings& options, const given_option& option, const char*) {
         // The value is optional, so has_value decides whether there is a text to pass on. Either
         // way schemata is filled, and that alone tells check_combination that the option was
         // given.
         options.schemata = scheme_grid_of_option(option.has_value ? option.value : "");
     }},
    nearest_donors_option<settings>(),
    combination_rule_option<settings>(),
    proximity_donors_option<settings>(),
    resamples_option<settings>("kolikrat bootstrap prevzorkuje cilova povodi, 1 az\n"
                               "100000 (bez volby 1000; zahrnuje --srovnani)"),
    deviations_option<settings>("odchylky a skore v % kalibrovane hodnoty (bez volby),\n"
                                "nebo v % rozpeti P5-P95 kalibrovanych hodnot parametru"),
    method_option<settings>("metoda proverovani (bez volby: ze settings/settings_clus.txt)"),
    working_folder_option<settings>(),
    report_tag_option<settings>("prida _ZNACKA k nazvu slozky vysledku\n"
                                "(output_data/hledani_<metoda>_ZNACKA)"),
    help_option<settings>,
    version_option<settings>,
};

}  // namespace

// Ties the program's texts, the rows and the cross-check together, so parsing and help draw on the
// same list of options.
const option_table<search_options> search_option_table{
    {"hledani_deskriptoru", "(--vsechny N | --postupne | --detail SEZNAM) [volby]",
     "Hleda kombinace deskriptoru, ktere nejlepe prenaseji parametry modelu: pro kazdou\n"
     "kombinaci spocte v pameti vynechani po jednom (jako vyber_donoru) a jeji skore\n"
     "(jako vyhodnoceni_kombinaci), bez souboru za kazde povodi. Nastaveni, tabulky a\n"
     "normalizaci bere z pracovni slozky; vysledky zapise do output_data/hledani_<metoda>/.\n",
     "hledani kombinaci deskriptoru, ktere nejlepe prenaseji parametry"},
    rows, check_search_options};

// The fields come back already checked against each other, but not against the working folder.
search_options parse_search_options(const std::vector<std::string>& arguments) {
    return parse_with_table(search_option_table, arguments);
}
