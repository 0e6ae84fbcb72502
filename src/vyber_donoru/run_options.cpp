/*
 * Describes the command line of vyber_donoru as a table of option rows with a usage text, and
 * parses arguments by handing that table to parse_with_table.
 */
#include "vyber_donoru/run_options.h"

#include "common/shared_options.h"

namespace {

// The pause switch is the one row spelled out here. Its handler ignores the value it is passed and
// only clears pause, which starts as true; the other rows come from the shared options.
constexpr option_row<run_options> rows[] = {
    working_folder_option<run_options>(),
    {{"--bez-pauzy", nullptr, "na konci ani po chybe neceka na stisk klavesy"},
     [](run_options& options, const given_option&, const char*) { options.pause = false; }},
    help_option<run_options>,
    version_option<run_options>,
};

}  // namespace

const option_table<run_options> run_option_table{
    {"vyber_donoru", "[volby]",
     "Vybere darcovska povodi a overi vyber vynechanim po jednom: kazde pozorovane\n"
     "povodi pracovni slozky je postupne nepozorovane, pro kazdou kombinaci deskriptoru\n"
     "ze settings/kombinace_deskriptoru.txt mu najde darce a prenese jejich parametry\n"
     "modelu. Nastaveni a tabulky cte z pracovni slozky (settings/, input_data/),\n"
     "vysledky zapise do output_data/output_data_<kombinace>/. Bez voleb pracuje v\n"
     "aktualni slozce.\n",
     "vyber darcovskych povodi a jeho overeni vynechanim po jednom"},
    rows};

run_options parse_run_options(const std::vector<std::string>& arguments) {
    return parse_with_table(run_option_table, arguments);
}
