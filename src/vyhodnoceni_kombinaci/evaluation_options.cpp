#include "vyhodnoceni_kombinaci/evaluation_options.h"

#include "common/run_stop.h"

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
    "  --srovnani                srovna nejlepsi kombinaci s regionalnim medianem\n"
    "                            parametru a spocte bootstrapem 90% interval skore\n"
    "                            20 nejlepsich; zapise\n"
    "                            output_data/vyhodnoceni_<metoda>_srovnani.txt\n"
    "  --souradnice SIRKA,DELKA  sloupce deskriptoru (cisla nebo nazvy) se zemepisnou\n"
    "                            sirkou a delkou ve stupnich: srovna i s prostorovou\n"
    "                            blizkosti (zahrnuje --srovnani)\n"
    "  --blizkost-k K            pocet darcu prostorove blizkosti s k darci (bez volby:\n"
    "                            max_darcu, jinak 5; zahrnuje --srovnani)\n"
    "  --prevzorkovani N         pocet prevzorkovani bootstrapu (bez volby: 1000;\n"
    "                            zahrnuje --srovnani)\n"
    "  --odchylka procenta|rozpeti\n"
    "                            odchylka v % kalibrovane hodnoty (bez volby), nebo\n"
    "                            v % rozpeti P5-P95 kalibrovanych hodnot parametru\n"
    "  --znacka ZNACKA           prida _ZNACKA k nazvum zapsanych souboru\n"
    "                            (vyhodnoceni_<metoda>_ZNACKA.txt ...)\n"
    "  -h, --help                vypise tuto napovedu\n"
    "  --version                 vypise verzi\n";

evaluation_options parse_options(const std::vector<std::string>& arguments) {
    static constexpr const char* program = "vyhodnoceni_kombinaci";
    static constexpr option_definition definitions[] = {
        {"--help", false, "-h"}, {"--version", false},    {"--metoda", true},        {"--pracovni-slozka", true},
        {"--srovnani", false},   {"--souradnice", true},  {"--prevzorkovani", true}, {"--odchylka", true},
        {"--blizkost-k", true},  report_tag_option};
    evaluation_options options;
    for (const given_option& option : parse_command_line(arguments, definitions, program)) {
        if (option.is("--help")) {
            options.help = true;
        } else if (option.is("--version")) {
            options.version = true;
        } else if (option.is("--metoda")) {
            options.method_tag = method_of_option(option.value).tag;
        } else if (option.is(report_tag_option.name)) {
            options.report_tag = report_tag_of_option(option.value, program);
        } else if (option.is("--pracovni-slozka")) {
            options.working_folder = option.value;
            if (options.working_folder.empty()) stop_for_missing_value("--pracovni-slozka", program);
        } else {
            options.comparison_options_given = true;
            if (option.is("--odchylka")) {
                options.deviations = deviation_kind_of_option(option.value, program).code;
                continue;
            }
            options.comparison = true;
            if (option.is("--souradnice")) options.coordinates = coordinate_columns_of_option(option.value, program);
            if (option.is("--prevzorkovani")) options.resamples = resample_count_of_option(option.value, program);
            if (option.is("--blizkost-k")) options.proximity_donors = proximity_donors_of_option(option.value, program);
        }
    }
    return options;
}
