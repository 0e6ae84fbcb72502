/*
 * Holds the stop messages as printf formats, grouped by when the fault shows: while the options
 * are read, against the working folder, or while parts are merged. The compiler cannot tie a
 * constant to its distant call, so the number, order and types of its conversions must be kept in
 * step with the arguments passed there.
 */
#pragma once

// Every message with which hledani_deskriptoru stops, beside those of the
// command line and of the working folder that it shares with the other tools.
// One line each, on the error stream, status 1.
namespace search_message {

// Options.
inline constexpr char not_a_size[] = "volba %s: '%s' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n";
// Takes the whole text given, so "5/4" and "0/4" are quoted back as typed.
inline constexpr char bad_slice[] =
    "volba --cast: '%s' neni I/K s celymi cisly 1 <= I <= K (napoveda: hledani_deskriptoru --help)\n";
// Shared by --detail and --deskriptory, so the option's name comes first and the quoted list
// second.
inline constexpr char bad_pool[] =
    "volba %s: '%s' neni seznam sloupcu jako 1,2,5-9 (napoveda: hledani_deskriptoru --help)\n";
inline constexpr char bad_certainty[] =
    "volba --jistota: '%s' neni cislo vetsi nez 0 a nejvyse 1 (napoveda: hledani_deskriptoru --help)\n";
inline constexpr char no_mode[] = "zadejte --vsechny N nebo --postupne (napoveda: hledani_deskriptoru --help)\n";
inline constexpr char two_modes[] = "volby --vsechny a --postupne nelze spojit\n";
inline constexpr char needs_all[] = "volba %s patri k --vsechny N\n";
inline constexpr char needs_forward[] = "volba %s patri k --postupne\n";
inline constexpr char needs_all_or_forward[] = "volba %s patri k --vsechny N nebo --postupne\n";
inline constexpr char detail_and_mode[] = "volbu --detail nelze spojit s --vsechny ani --postupne\n";
inline constexpr char slice_and_merge[] = "volby --cast a --sloucit nelze spojit\n";
inline constexpr char bad_folds[] =
    "volba --krizove: '%s' neni cele cislo od 2 (napoveda: hledani_deskriptoru --help)\n";
inline constexpr char location_without_coordinates[] =
    "volba --poloha potrebuje --souradnice SIRKA,DELKA (sloupce zemepisne sirky a delky)\n";
inline constexpr char location_and_parts[] = "volbu --poloha nelze spojit s --cast ani --sloucit\n";
// The reason in brackets matches the part format: a result line holds summaries for the whole
// combination and its parameters, none for a fold.
inline constexpr char folds_and_parts[] =
    "volbu --krizove nelze spojit s --cast ani --sloucit (casti nenesou skore skupin)\n";

// Against the working folder.
inline constexpr char method_without_screening[] =
    "soubor settings/settings_clus.txt: metoda %d neni 1 (MD) ani 2 (CE); zvolte ji volbou --metoda MD nebo --metoda CE\n";
inline constexpr char column_outside[] = "volba %s: deskriptor %d neexistuje (1 az %d)\n";
// The order is option, wanted size, available columns: 9 descriptors cannot be chosen from 7.
inline constexpr char size_outside[] = "volba %s: %d deskriptoru nelze vybrat z %d\n";
inline constexpr char too_many[] = "prilis mnoho kombinaci: %d z %d deskriptoru\n";
inline constexpr char folds_too_many[] = "volba --krizove: pocet skupin %d je vetsi nez pocet hodnocenych cilovych povodi %d\n";
// %llu needs an unsigned long long; a 64-bit count of another type must be cast at the call.
inline constexpr char slices_too_many[] = "volba --cast: %d casti je vice nez %llu kombinaci\n";

// Parts of a sliced search.
inline constexpr char parts_missing[] = "chybi casti %s z %d v %s (spustte je znovu: --cast I/%d, v Slurmu --array=%s)\n";
// Also shown when the number of lines is wrong or a result line does not parse, since read_part
// reports these as cut short too.
inline constexpr char part_truncated[] = "soubor %s je neuplny (beh casti byl prerusen): spustte cast %d/%d znovu\n";
inline constexpr char part_foreign[] = "soubor %s patri k jinemu hledani (%s): smazte jej a spustte cast %d/%d znovu\n";
// A part whose checksum fails, and one closed without a checksum (by an
// earlier build).
inline constexpr char part_altered[] =
    "soubor %s neodpovida svemu kontrolnimu souctu (cisla v nem byla zmenena): smazte jej a spustte cast %d/%d znovu\n";
inline constexpr char part_unchecked[] =
    "soubor %s nema kontrolni soucet (zapsal jej starsi program): spustte cast %d/%d znovu\n";

}  // namespace search_message
