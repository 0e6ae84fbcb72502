#pragma once

// Every message with which a run stops, in one place. Each is one console
// line; all but the allocation failure are followed by the pause, and every
// stop ends the run with status 1.
namespace stop_message {

// Any input file. %s is the file's name.
inline constexpr char input_not_regular[] = "soubor %s neni obycejny soubor\n";
inline constexpr char input_unreadable[] = "soubor %s nelze precist\n";

// Run settings, settings/settings_clus.txt.
inline constexpr char settings_not_found[] = "file settings_clus.txt not found\n";
inline constexpr char settings_value_invalid[] =
    "soubor settings_clus.txt: hodnota c. %d chybi nebo neni platna\n";  // 1-based position
inline constexpr char metric_unsupported[] = "nepodporovany typ metriky: %d\n";
inline constexpr char root_mode_unsupported[] = "nepodporovany zpusob odmocneni: %d\n";
inline constexpr char scope_unsupported[] = "nepodporovany rozsah vypoctu: %d\n";

// Catchment tables. %s is the file name, %d the line number counted from 1.
inline constexpr char parameters_not_found[] = "file parametry_modelu.txt not found\n";
inline constexpr char descriptors_not_found[] = "file nenorm_deskriptory_povodi.txt not found\n";
inline constexpr char table_empty[] = "soubor %s neobsahuje zadna data\n";
inline constexpr char table_field_count[] = "soubor %s, radek %d: ocekavano %d hodnot, nalezeno %d\n";
inline constexpr char table_not_a_number[] = "soubor %s, radek %d: '%s' neni cislo\n";
inline constexpr char table_id_not_whole[] = "soubor %s, radek %d: ID povodi '%s' neni cele cislo\n";

// The ungauged catchments of a transfer.
inline constexpr char ungauged_descriptors_not_found[] =
    "soubor input_data/nenorm_deskriptory_nepozorovanych_povodi.txt nenalezen: do nej patri nenormovane deskriptory "
    "nepozorovanych povodi, kterym se maji prenest parametry\n";

// Cross-check of the two tables and the error log.
inline constexpr char error_log_present[] = "chybove hlaseni\n";
inline constexpr char target_count_too_large[] = "pocet pocitanych povodi %d je vetsi nez pocet povodi %d\n";

// Descriptor settings and the combination list.
inline constexpr char descriptor_settings_not_found[] = "file settings_deskriptory.txt not found\n";
inline constexpr char descriptor_settings_value_invalid[] =
    "soubor settings_deskriptory.txt: hodnota c. %d chybi nebo neni platna\n";
inline constexpr char combination_size_too_small[] = "velikost n-tice musi byt alespon 1: %d\n";
inline constexpr char normalisation_unsupported[] = "nepodporovany zpusob normalizace: %d\n";
inline constexpr char combinations_not_found[] = "file kombinace_deskriptoru.txt not found\n";
inline constexpr char combination_not_whole[] = "soubor kombinace_deskriptoru.txt, radek %d: '%s' neni cele cislo\n";
inline constexpr char combination_count[] = "soubor kombinace_deskriptoru.txt, radek %d: ocekavano %d cisel, nalezeno %d\n";
inline constexpr char combination_column[] =
    "soubor kombinace_deskriptoru.txt, radek %d: deskriptor %d neexistuje (1 az %d)\n";

// The working folder given to a tool by its option --pracovni-slozka.
inline constexpr char working_folder_missing[] = "pracovni slozka %s neexistuje\n";

// Output. %s is the path as the run names it.
inline constexpr char cannot_write[] = "nelze zapsat soubor %s\n";
inline constexpr char cannot_create_folder[] = "nelze vytvorit slozku %s\n";

// Standard output failed (written to the error stream, at the end of a run).
inline constexpr char console_lost[] = "nelze zapsat vystup na konzoli\n";

// The one stop without the pause.
inline constexpr char out_of_memory[] = "chyba pri alokaci pameti\n";

}  // namespace stop_message
