/*
 * Turns the argument list into a search_options value, or ends the run through stop_without_pause
 * with a message. parse_search_options walks the given options and stores each value at once,
 * while local flags remember which modes and limits were seen. A value is checked by itself during
 * that walk; rules between options are tested only after it, so the order of options on the
 * command line does not matter for them. A request for help or the version returns before those
 * later tests.
 */
#include "hledani/search_options.h"

#include "common/command_line.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "hledani/search_messages.h"
#include "vocabulary/codes.h"

// The option list mirrors the definitions table in parse_search_options and the rules of
// check_combination, so a change there needs its lines here as well.
const char search_usage_text[] =
    "pouziti: hledani_deskriptoru (--vsechny N | --postupne) [volby]\n"
    "\n"
    "Hleda kombinace deskriptoru, ktere nejlepe prenaseji parametry modelu: pro kazdou\n"
    "kombinaci spocte v pameti vynechani po jednom (jako vyber_donoru) a jeji skore\n"
    "(jako vyhodnoceni_kombinaci), bez souboru za kazde povodi. Nastaveni, tabulky a\n"
    "normalizaci bere z pracovni slozky; vysledky zapise do output_data/hledani_<metoda>/.\n"
    "\n"
    "volby:\n"
    "  --vsechny N               vsechny kombinace N ruznych deskriptoru\n"
    "  --postupne                postupny vyber: nejlepsi deskriptor, pak vzdy ten,\n"
    "                            jehoz pridani skore nejvice snizi\n"
    "  --max N                   s --postupne: nejvyse N deskriptoru\n"
    "  --deskriptory SEZNAM      vybirat jen z techto sloupcu, napr. 1,2,5-9 nebo nazvy\n"
    "                            sloupcu ze zahlavi tabulky deskriptoru\n"
    "                            (bez volby: ze vsech deskriptoru)\n"
    "  --cast I/K                s --vsechny: spocte jen I-tou z K casti kombinaci\n"
    "  --sloucit K               s --vsechny: slouci K hotovych casti do vysledku\n"
    "  --nejlepsich M            s --vsechny: ponecha nejlepsich M kombinaci a zapise vahu\n"
    "                            deskriptoru pres vsechny kombinace (bez volby: vsechny\n"
    "                            kombinace do 1000000, nad tim nejlepsich 100000)\n"
    "  --metoda MD|CE            metoda proverovani (bez volby: ze settings/settings_clus.txt)\n"
    "  --pracovni-slozka SLOZKA  pracovni slozka (bez volby: aktualni slozka)\n"
    "  -h, --help                vypise tuto napovedu\n"
    "  --version                 vypise verzi\n";

namespace {

constexpr const char* program = "hledani_deskriptoru";

// Reads a whole number of at least 1; zero, a negative number and text that parse_int rejects end
// in the same message, which names the option and quotes its value. Since 0 cannot be given,
// check_combination can take merge_parts > 0 and keep_best > 0 to mean that the option was used.
int positive(const given_option& option) {
    int value = 0;
    if (!parse_int(option.value, value) || value < 1)
        stop_without_pause(search_message::not_a_size, option.definition->name, option.value.c_str());
    return value;
}

// Reads I/K with 1 <= I <= K, which also keeps K at 1 or more. "2/5" gives slice 2 of 5, while
// "0/5" and "6/5" stop. The options are written only after all the tests have passed.
void parse_slice(const std::string& text, search_options& options) {
    const std::size_t slash = text.find('/');
    int slice = 0;
    int slices = 0;
    // The npos test has to come first: without a slash both substr calls would give the whole
    // text, as npos + 1 wraps to 0, and "3" would pass as 3/3.
    if (slash == std::string::npos || !parse_int(std::string_view(text).substr(0, slash), slice) ||
        !parse_int(std::string_view(text).substr(slash + 1), slices) || slice < 1 || slice > slices)
        stop_without_pause(search_message::bad_slice, text.c_str());
    options.slice = slice;
    options.slices = slices;
}

// The tests run in a fixed order, so the first rule broken decides the message: --postupne with
// --cast 1/4 stops at the second line and names --cast.
void check_combination(const search_options& options, bool slice_given, bool max_given) {
    if (options.mode == search_mode::none) stop_without_pause(search_message::no_mode);
    if (slice_given && options.mode != search_mode::all) stop_without_pause(search_message::needs_all, "--cast");
    if (options.merge_parts > 0 && options.mode != search_mode::all)
        stop_without_pause(search_message::needs_all, "--sloucit");
    if (options.keep_best > 0 && options.mode != search_mode::all)
        stop_without_pause(search_message::needs_all, "--nejlepsich");
    // A run either computes one slice or merges finished ones, so the two exclude each other even
    // though both go with --vsechny.
    if (slice_given && options.merge_parts > 0) stop_without_pause(search_message::slice_and_merge);
    if (max_given && options.mode != search_mode::forward) stop_without_pause(search_message::max_needs_forward);
}

}  // namespace

search_options parse_search_options(const std::vector<std::string>& arguments) {
    // The bool says whether the option takes a value. An option added here needs its own branch in
    // the loop below, because the last else treats whatever is left as --pracovni-slozka.
    static constexpr option_definition definitions[] = {
        {"--help", false, "-h"}, {"--version", false},       {"--vsechny", true}, {"--postupne", false},
        {"--max", true},         {"--deskriptory", true},    {"--cast", true},    {"--sloucit", true},
        {"--metoda", true},      {"--pracovni-slozka", true}, {"--nejlepsich", true},
    };
    search_options options;
    bool all = false;
    bool forward = false;
    bool slice_given = false;
    bool max_given = false;
    for (const given_option& option : parse_command_line(arguments, definitions, program)) {
        if (option.is("--help")) {
            options.help = true;
        } else if (option.is("--version")) {
            options.version = true;
        } else if (option.is("--vsechny")) {
            options.size = positive(option);
            all = true;
        } else if (option.is("--postupne")) {
            forward = true;
        } else if (option.is("--max")) {
            options.max_size = positive(option);
            max_given = true;
        } else if (option.is("--deskriptory")) {
            if (!parse_column_list(option.value, options.pool))
                stop_without_pause(search_message::bad_pool, option.value.c_str());
        } else if (option.is("--cast")) {
            parse_slice(option.value, options);
            slice_given = true;
        } else if (option.is("--sloucit")) {
            options.merge_parts = positive(option);
        } else if (option.is("--nejlepsich")) {
            options.keep_best = positive(option);
        } else if (option.is("--metoda")) {
            options.method_tag = method_of_option(option.value).tag;
        } else {
            options.working_folder = option.value;
            // An option given with an empty value is treated like one whose value is missing.
            if (options.working_folder.empty()) stop_for_missing_value("--pracovni-slozka", program);
        }
    }
    // Returning here lets --help or --version stand alone, without a mode. The mode has not been
    // set from the flags at this point, so a caller has to look at help and version first.
    if (options.help || options.version) return options;
    // Both flags must be tested before they are folded into one mode, as the next line would
    // otherwise pick --vsechny and drop --postupne without a word.
    if (all && forward) stop_without_pause(search_message::two_modes);
    options.mode = all ? search_mode::all : forward ? search_mode::forward : search_mode::none;
    check_combination(options, slice_given, max_given);
    return options;
}
