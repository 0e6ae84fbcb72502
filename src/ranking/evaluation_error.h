#pragma once

#include "common/run_stop.h"

// Every failure of the evaluation is a stop without the pause, reported on the
// error stream by the one handler in the entry point with status 1.
using evaluation_error = run_stop;

// Every message with which the evaluation stops, beside those of the options
// that every tool shares (common/command_line, vocabulary/stop_messages.h), thrown
// with stop_without_pause. Paths are given as they lie within the working
// folder, line numbers count from 1.
namespace evaluation_message {

// Working folder and its files.
inline constexpr char file_missing[] = "soubor %s nenalezen\n";
inline constexpr char folder_of_results_missing[] = "slozka %s nenalezena (spustte nejdrive vyber_donoru)\n";
inline constexpr char file_unreadable[] = "soubor %s nelze precist\n";
inline constexpr char cannot_write[] = "nelze zapsat soubor %s\n";

// Run settings.
inline constexpr char method_unreadable[] = "soubor %s: hodnota c. 5 (metoda) chybi nebo neni cele cislo\n";
inline constexpr char method_without_results[] =
    "soubor %s: metoda %d neni 1 (MD) ani 2 (CE); zvolte ji volbou --metoda MD nebo --metoda CE\n";

// Combination list.
// The last %s as in vyber_donoru's message (separator_note).
inline constexpr char combination_not_whole[] = "soubor %s, radek %d: '%s' neni cele cislo%s\n";
inline constexpr char combination_size[] = "soubor %s, radek %d: nalezeno %d cisel, ocekavano %d jako na radku %d\n";
inline constexpr char no_combination[] = "soubor %s neobsahuje zadnou kombinaci\n";

// Deviation and donor-count files.
inline constexpr char not_a_number[] = "soubor %s, radek %d: '%s' neni cislo\n";
inline constexpr char id_not_whole[] = "soubor %s, radek %d: ID povodi '%s' neni cele cislo\n";
inline constexpr char no_deviation[] = "soubor %s, radek %d: za ID povodi chybi odchylky parametru\n";
inline constexpr char parameter_count[] =
    "soubor %s, radek %d: nalezeno %d parametru, ocekavano %d jako na radku %d souboru %s\n";
inline constexpr char donor_line_fields[] =
    "soubor %s, radek %d: ocekavano ID povodi a pocet daru, nalezeno %d hodnot\n";
inline constexpr char donor_count_invalid[] = "soubor %s, radek %d: pocet daru '%s' neni cele nezaporne cislo\n";

// The gauged tables, read for the comparison and the scaled deviation.
inline constexpr char catchment_missing[] = "soubor %s: chybi povodi %s (je v souboru %s)\n";
inline constexpr char parameter_count_of_table[] =
    "soubor %s: %d parametru, ve vysledcich behu %d (soubor %s); tabulka se od behu vyber_donoru zmenila\n";
// The donor rules: a target of the results that is no gauged catchment.
inline constexpr char target_not_gauged[] =
    "soubor %s: povodi %.0f neni v souboru parametry_modelu.txt (vysledky behu s jinymi tabulkami); pravidla darcu "
    "pro nej nelze uplatnit\n";

}  // namespace evaluation_message
