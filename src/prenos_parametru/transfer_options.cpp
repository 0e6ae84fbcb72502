/*
 * Defines the command line of the transfer as a table: each row joins an option's name and help
 * text to a handler that stores its value in the options. The handlers check only the form of a
 * value and stop the run on a bad one. Whether a column of a set lies within the tables is checked
 * by the transfer itself, once they are read. A final check looks at options that cannot be
 * combined.
 */
#include "prenos_parametru/transfer_options.h"

#include "common/number_parse.h"
#include "common/run_stop.h"
#include "common/shared_options.h"
#include "vocabulary/stop_messages.h"

namespace {

int combination_number_of(const std::string& value) {
    int number = 0;
    // Zero is refused along with negative numbers because a combination number of 0 means that the
    // option was not given: "3" gives 3, while "0" stops the run.
    if (!parse_int(value, number) || number < 1)
        stop_without_pause(stop_message::transfer::combination_option_invalid, quoted_option_value(value).c_str());
    return number;
}

// 0 < P < 1; without a value, 0.9.
double interval_level_of(const given_option& option) {
    // The option may stand alone, so a missing value is not an error here.
    if (!option.has_value) return 0.9;
    double level = 0.0;
    // Written as a negated range so that a NaN is refused too: every comparison with it is false,
    // and a test for values outside the range would let it pass. Both ends are excluded: 0.95 is
    // kept, 0 and 1 stop the run.
    if (!parse_real(option.value, level) || !(level > 0.0 && level < 1.0))
        stop_without_pause(stop_message::transfer::interval_option_invalid, quoted_option_value(option.value).c_str());
    return level;
}

using settings = transfer_options;

constexpr option_row<settings> rows[] = {
    {{"--kombinace", "K",
      "pouzije K-tou kombinaci settings/kombinace_deskriptoru.txt\n"
      "(bez volby: nejlepe hodnocenou v souboru\n"
      "output_data/vyhodnoceni_<metoda>.txt)"},
     [](settings& options, const given_option& option, const char*) {
         options.combination_number = combination_number_of(option.value);
     }},
    {{"--sada", "SEZNAM",
      "pouzije tuto sadu deskriptoru (cisla nebo nazvy sloupcu,\n"
      "napr. 2,3,12 nebo lat,lon,water; s --souradnice i clen\n"
      "polohax0.5, polohax1, polohax2, polohax4, polohax8 nebo\n"
      "polohax16) misto kombinace ze seznamu"},
     [](settings& options, const given_option& option, const char*) {
         // Parsed into a local list first, so the options receive a set only after the whole list
         // has been read.
         column_list set;
         if (!parse_column_list(option.value, set))
             stop_without_pause(stop_message::transfer::set_option_invalid, quoted_option_value(option.value).c_str());
         options.set = std::move(set);
     }},
    {{"--nahradni-darci", nullptr,
      "povodi bez darcu dostane vazeny prumer parametru\n"
      "vsech svych kandidatu (bez volby: nan)"},
     [](settings& options, const given_option&, const char*) { options.fallback_to_candidates = true; }},
    {{"--interval", "P",
      "zapise i intervaly predpovedi parametru s pravdepodobnosti\n"
      "P (bez hodnoty 0.9) z chyb prenosu na pozorovanych\n"
      "povodich metodou leave-one-out, oriznute na rozsah\n"
      "parametru (settings/meze_parametru.txt, jinak rozsah\n"
      "kalibrovanych hodnot), a oznaci povodi daleko\n"
      "od pozorovanych",
      nullptr, true},
     [](settings& options, const given_option& option, const char*) {
         // A level above 0 is what switches the intervals on later, so the accepted range must
         // keep excluding 0.
         options.interval_level = interval_level_of(option);
     }},
    {{"--darci", nullptr,
      "zapise kazdemu povodi jeho darce s vahami a celymi\n"
      "sadami parametru (pro prumerovani vystupu modelu)"},
     [](settings& options, const given_option&, const char*) { options.donor_rows = true; }},
    coordinates_option<settings>("sloupce deskriptoru (cisla nebo nazvy) se zemepisnou\n"
                                 "sirkou a delkou ve stupnich: zapise i GeoJSON povodi\n"
                                 "s carami k darcum a stranku s mapou"),
    working_folder_option<settings>(),
    report_tag_option<settings>("prida _ZNACKA k nazvu slozky vysledku a bez\n"
                                "--kombinace cte vyhodnoceni_<metoda>_ZNACKA.txt"),
    help_option<settings>,
    version_option<settings>,
};

// A set of its own and a combination of the list exclude each other.
void check_transfer_options(settings& options, const std::vector<given_option>&) {
    // A number above 0 proves that --kombinace was given, since its default is 0 and its parser
    // accepts nothing below 1. The test needs both options already stored, because either may come
    // first on the command line.
    if (options.set && options.combination_number > 0) stop_without_pause(stop_message::transfer::set_and_combination);
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it a const
// object at namespace scope would be visible in this file alone.
const option_table<transfer_options> transfer_option_table{
    {"prenos_parametru", "[volby]",
     "Prenese kalibrovane parametry modelu na nepozorovana povodi ze souboru\n"
     "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt: jako vyber_donoru najde\n"
     "kazdemu z nich darce mezi pozorovanymi povodimi pracovni slozky (podle jedne\n"
     "kombinace deskriptoru a nastaveni settings/settings_clus.txt) a da mu vazeny\n"
     "prumer jejich parametru. Zapise slozku output_data/prenos_<metoda>_kombinace_<K>.\n",
     "prenos parametru modelu na nepozorovana povodi"},
    rows, check_transfer_options};

transfer_options parse_transfer_options(const std::vector<std::string>& arguments) {
    return parse_with_table(transfer_option_table, arguments);
}
