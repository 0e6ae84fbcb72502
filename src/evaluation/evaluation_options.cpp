/*
 * Holds the help text and turns the command line into an evaluation_options. The shared parser
 * gets a table of the accepted options, and the loop copies what it returns into the fields one by
 * one, so a repeated option overwrites its earlier value.
 */
#include "evaluation/evaluation_options.h"

#include "common/command_line.h"
#include "evaluation/evaluation_error.h"
#include "vocabulary/codes.h"

const char usage_text[] =
    "pouziti: vyhodnoceni_kombinaci [volby]\n"
    "\n"
    "Vyhodnoti beh vyber_donoru v pracovni slozce: pro kazdou kombinaci deskriptoru\n"
    "spocte median, prumer a 90. percentil absolutnich procentnich odchylek\n"
    "prenesenych parametru modelu a seradi kombinace podle skore (prumer medianu\n"
    "pres parametry, mensi je lepsi). Zapise output_data/vyhodnoceni_<metoda>.txt\n"
    "a output_data/vyhodnoceni_<metoda>.html.\n"
    "\n"
    "volby:\n"
    "  --metoda MD|CE            vyhodnoti vysledky teto metody\n"
    "                            (bez volby: metoda ze settings/settings_clus.txt)\n"
    "  --pracovni-slozka SLOZKA  pracovni slozka behu (bez volby: aktualni slozka)\n"
    "  -h, --help                vypise tuto napovedu\n"
    "  --version                 vypise verzi\n";

evaluation_options parse_options(const std::vector<std::string>& arguments) {
    // The flag says whether an option takes a value: "--metoda CE" does, "--help" does not.
    static constexpr option_definition definitions[] = {
        {"--help", false, "-h"}, {"--version", false}, {"--metoda", true}, {"--pracovni-slozka", true}};
    evaluation_options options;
    for (const given_option& option : parse_command_line(arguments, definitions, "vyhodnoceni_kombinaci")) {
        if (option.is("--help")) {
            options.help = true;
        } else if (option.is("--version")) {
            options.version = true;
        } else if (option.is("--metoda")) {
            options.method_tag = method_of_option(option.value).tag;
        } else {
            // Reached by elimination, as --pracovni-slozka is the one definition left; a new
            // option in the table needs a branch of its own above, or its value would be taken for
            // the folder.
            options.working_folder = option.value;
            if (options.working_folder.empty()) stop_for_missing_value("--pracovni-slozka", "vyhodnoceni_kombinaci");
        }
    }
    return options;
}
