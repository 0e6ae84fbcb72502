#include "vyber_donoru/run_options.h"

#include "common/command_line.h"

const char run_usage_text[] =
    "pouziti: vyber_donoru [volby]\n"
    "\n"
    "Vybere darcovska povodi a overi vyber vynechanim po jednom: kazde pozorovane\n"
    "povodi pracovni slozky je postupne nepozorovane, pro kazdou kombinaci deskriptoru\n"
    "ze settings/kombinace_deskriptoru.txt mu najde darce a prenese jejich parametry\n"
    "modelu. Nastaveni a tabulky cte z pracovni slozky (settings/, input_data/),\n"
    "vysledky zapise do output_data/output_data_<kombinace>/. Bez voleb pracuje v\n"
    "aktualni slozce.\n"
    "\n"
    "volby:\n"
    "  --pracovni-slozka SLOZKA  pracovni slozka (bez volby: aktualni slozka)\n"
    "  --bez-pauzy               na konci ani po chybe neceka na stisk klavesy\n"
    "  -h, --help                vypise tuto napovedu\n"
    "  --version                 vypise verzi\n";

run_options parse_run_options(const std::vector<std::string>& arguments) {
    static constexpr option_definition definitions[] = {
        {"--help", false, "-h"}, {"--version", false}, {"--pracovni-slozka", true}, {"--bez-pauzy", false}};
    constexpr char program[] = "vyber_donoru";
    run_options options;
    for (const given_option& option : parse_command_line(arguments, definitions, program)) {
        if (option.is("--help")) {
            options.help = true;
        } else if (option.is("--version")) {
            options.version = true;
        } else if (option.is("--bez-pauzy")) {
            options.pause = false;
        } else {
            options.working_folder = option.value;
            if (options.working_folder.empty()) stop_for_missing_value("--pracovni-slozka", program);
        }
    }
    return options;
}
