#include "prenos_parametru/transfer_options.h"

#include "common/command_line.h"
#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

const char transfer_usage_text[] =
    "pouziti: prenos_parametru [volby]\n"
    "\n"
    "Prenese kalibrovane parametry modelu na nepozorovana povodi ze souboru\n"
    "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt: jako vyber_donoru najde\n"
    "kazdemu z nich darce mezi pozorovanymi povodimi pracovni slozky (podle jedne\n"
    "kombinace deskriptoru a nastaveni settings/settings_clus.txt) a da mu vazeny\n"
    "prumer jejich parametru. Zapise slozku output_data/prenos_<metoda>_kombinace_<K>.\n"
    "\n"
    "volby:\n"
    "  --kombinace K             pouzije K-tou kombinaci settings/kombinace_deskriptoru.txt\n"
    "                            (bez volby: nejlepe hodnocenou v souboru\n"
    "                            output_data/vyhodnoceni_<metoda>.txt)\n"
    "  --sada SEZNAM             pouzije tuto sadu deskriptoru (cisla nebo nazvy sloupcu,\n"
    "                            napr. 2,3,12 nebo lat,lon,water; s --souradnice i clen\n"
    "                            polohax0.5, polohax1, polohax2, polohax4, polohax8 nebo\n"
    "                            polohax16) misto kombinace ze seznamu\n"
    "  --nahradni-darci          povodi bez darcu dostane vazeny prumer parametru\n"
    "                            vsech svych kandidatu (bez volby: nan)\n"
    "  --interval [P]            zapise i intervaly predpovedi parametru s pravdepodobnosti\n"
    "                            P (bez hodnoty 0.9) z chyb prenosu na pozorovanych\n"
    "                            povodich metodou leave-one-out, oriznute na rozsah\n"
    "                            parametru (settings/meze_parametru.txt, jinak rozsah\n"
    "                            kalibrovanych hodnot), a oznaci povodi daleko\n"
    "                            od pozorovanych\n"
    "  --darci                   zapise kazdemu povodi jeho darce s vahami a celymi\n"
    "                            sadami parametru (pro prumerovani vystupu modelu)\n"
    "  --souradnice SIRKA,DELKA  sloupce deskriptoru (cisla nebo nazvy) se zemepisnou\n"
    "                            sirkou a delkou ve stupnich: zapise i GeoJSON povodi\n"
    "                            s carami k darcum a stranku s mapou\n"
    "  --pracovni-slozka SLOZKA  pracovni slozka (bez volby: aktualni slozka)\n"
    "  --znacka ZNACKA           prida _ZNACKA k nazvu slozky vysledku a bez\n"
    "                            --kombinace cte vyhodnoceni_<metoda>_ZNACKA.txt\n"
    "  -h, --help                vypise tuto napovedu\n"
    "  --version                 vypise verzi\n";

namespace {

constexpr char program[] = "prenos_parametru";

int combination_number_of(const std::string& value) {
    int number = 0;
    if (!parse_int(value, number) || number < 1)
        stop_without_pause(stop_message::transfer::combination_option_invalid, quoted_value(value).c_str());
    return number;
}

// 0 < P < 1; without a value, 0.9.
double interval_level_of(const given_option& option) {
    if (!option.has_value) return 0.9;
    double level = 0.0;
    if (!parse_real(option.value, level) || !(level > 0.0 && level < 1.0))
        stop_without_pause(stop_message::transfer::interval_option_invalid, quoted_value(option.value).c_str());
    return level;
}

}  // namespace

transfer_options parse_transfer_options(const std::vector<std::string>& arguments) {
    static constexpr option_definition definitions[] = {
        {"--help", false, "-h"},   {"--version", false}, {"--kombinace", true}, {"--nahradni-darci", false},
        {"--interval", true, nullptr, true}, {"--darci", false}, {"--souradnice", true}, {"--pracovni-slozka", true},
        report_tag_option, {"--sada", true}};
    transfer_options options;
    options.arguments = arguments;
    for (const given_option& option : parse_command_line(arguments, definitions, program)) {
        if (option.is("--help")) {
            options.help = true;
        } else if (option.is("--version")) {
            options.version = true;
        } else if (option.is("--kombinace")) {
            options.combination_number = combination_number_of(option.value);
        } else if (option.is("--sada")) {
            column_list set;
            if (!parse_column_list(option.value, set))
                stop_without_pause(stop_message::transfer::set_option_invalid, quoted_value(option.value).c_str());
            options.set = std::move(set);
        } else if (option.is("--nahradni-darci")) {
            options.fallback_to_candidates = true;
        } else if (option.is("--interval")) {
            options.interval_level = interval_level_of(option);
        } else if (option.is("--darci")) {
            options.donor_rows = true;
        } else if (option.is("--souradnice")) {
            options.coordinates = coordinate_columns_of_option(option.value, program);
        } else if (option.is(report_tag_option.name)) {
            options.report_tag = report_tag_of_option(option.value, program);
        } else {
            options.working_folder = option.value;
            if (options.working_folder.empty()) stop_for_missing_value("--pracovni-slozka", program);
        }
    }
    if (options.set && options.combination_number > 0 && !options.help && !options.version)
        stop_without_pause(stop_message::transfer::set_and_combination);
    return options;
}
