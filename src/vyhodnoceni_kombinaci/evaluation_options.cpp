/*
 * Describes the command line of vyhodnoceni_kombinaci and parses it through parse_with_table. The
 * rows are shared options given this tool's own help texts, so what is decided here is which
 * options it takes and how they are described, while their handling lies with the shared options.
 */
#include "vyhodnoceni_kombinaci/evaluation_options.h"

#include "common/run_stop.h"
#include "common/shared_options.h"

namespace {

using settings = evaluation_options;

// The figures in these texts, such as the 20 best combinations or the 1 to 100000 resamples, are
// written by hand. A change to the limits in the code has to be repeated here, or the help will
// disagree with the run.
constexpr option_row<settings> rows[] = {
    method_option<settings>("vyhodnoti vysledky teto metody\n"
                            "(bez volby: metoda ze settings/settings_clus.txt)"),
    working_folder_option<settings>("pracovni slozka behu (bez volby: aktualni slozka)"),
    comparison_option<settings>("srovna nejlepsi kombinaci s regionalnim medianem\n"
                                "parametru a spocte bootstrapem 90% interval skore\n"
                                "20 nejlepsich; zapise\n"
                                "output_data/vyhodnoceni_<metoda>_srovnani.txt"),
    compared_coordinates_option<settings>("sloupce deskriptoru (cisla nebo nazvy) se zemepisnou\n"
                                          "sirkou a delkou ve stupnich: srovna i s prostorovou\n"
                                          "blizkosti (zahrnuje --srovnani)"),
    proximity_donors_option<settings>(),
    resamples_option<settings>("pocet prevzorkovani bootstrapu, 1 az 100000\n"
                               "(bez volby: 1000; zahrnuje --srovnani)"),
    deviations_option<settings>("odchylka v % kalibrovane hodnoty (bez volby), nebo\n"
                                "v % rozpeti P5-P95 kalibrovanych hodnot parametru"),
    report_tag_option<settings>("prida _ZNACKA k nazvum zapsanych souboru\n"
                                "(vyhodnoceni_<metoda>_ZNACKA.txt ...)"),
    help_option<settings>,
    version_option<settings>,
};

}  // namespace

// The function after the rows is given the options as a whole, which suits a rule that ties one
// option to another and cannot be decided within a single row.
const option_table<evaluation_options> evaluation_option_table{
    {"vyhodnoceni_kombinaci", "[volby]",
     "Vyhodnoti beh vyber_donoru v pracovni slozce: pro kazdou kombinaci deskriptoru\n"
     "spocte median, prumer a 90. percentil absolutnich procentnich odchylek\n"
     "prenesenych parametru modelu a seradi kombinace podle skore (prumer medianu\n"
     "pres parametry, mensi je lepsi). Zapise output_data/vyhodnoceni_<metoda>.txt\n"
     "a output_data/vyhodnoceni_<metoda>.html.\n",
     "poradi kombinaci deskriptoru podle prenosu vynechanim po jednom"},
    rows,
    [](settings& options, const std::vector<given_option>&) { check_proximity_needs_coordinates(options); }};

// A method left out is not resolved here: evaluate_in_folder takes it from the settings file when
// method_tag is empty.
evaluation_options parse_options(const std::vector<std::string>& arguments) {
    return parse_with_table(evaluation_option_table, arguments);
}
