#pragma once

// Every message of the four tools, each text once: the lines with which a run
// stops (stop_message, and the sections of the tools that alone use them:
// stop_message::transfer, evaluation_message, search_message), the second
// lines of some stops (stop_hint) and the warnings (warning_message). A stop
// is one console line and ends the run with status 1; vyber_donoru's
// working-folder stops are followed by the pause, the other tools' stops and
// the allocation failure are not.
namespace stop_message {

// Any input file. %s is the file's name.
inline constexpr char input_not_regular[] = "soubor %s neni obycejny soubor\n";
inline constexpr char input_unreadable[] = "soubor %s nelze precist\n";

// The settings files settings_clus.txt and settings_deskriptory.txt, values
// separated by white space: the file's name, the value's position from 1.
inline constexpr char settings_value_invalid[] = "soubor %s: hodnota c. %d chybi nebo neni platna\n";  // missing
// A value that is there but not a number of its kind, quoted. The last %s of
// a real is empty or decimal_comma_note (the value holds a comma).
inline constexpr char settings_value_not_whole[] = "soubor %s: hodnota c. %d '%s' neni cele cislo\n";
inline constexpr char settings_value_not_real[] = "soubor %s: hodnota c. %d '%s' neni cislo%s\n";
inline constexpr char decimal_comma_note[] = " (desetinnym oddelovacem je tecka)";

// Run settings, settings/settings_clus.txt.
inline constexpr char settings_not_found[] = "file settings_clus.txt not found\n";
inline constexpr char metric_unsupported[] = "nepodporovany typ metriky: %d\n";
inline constexpr char root_mode_unsupported[] = "nepodporovany zpusob odmocneni: %d\n";
inline constexpr char scope_unsupported[] = "nepodporovany rozsah vypoctu: %d\n";
// A method without screening (value no. 5 neither 1 nor 2), where the tool can
// take one by option.
inline constexpr char method_not_md_or_ce[] =
    "soubor settings/settings_clus.txt: metoda %d neni 1 (MD) ani 2 (CE); zvolte ji volbou --metoda MD nebo "
    "--metoda CE\n";

// Catchment tables. %s is the file name, %d the line number counted from 1.
inline constexpr char parameters_not_found[] = "file parametry_modelu.txt not found\n";
inline constexpr char descriptors_not_found[] = "file nenorm_deskriptory_povodi.txt not found\n";
inline constexpr char table_empty[] = "soubor %s neobsahuje zadna data\n";
// A line with another number of fields than expected. The first %s is empty
// or table_field_count_majority (the count expected is that of most lines,
// not the first line's), the last empty or table_field_count_commas (the line
// holds commas).
inline constexpr char table_field_count[] = "soubor %s, radek %d: ocekavano %d hodnot%s, nalezeno %d%s\n";
inline constexpr char table_field_count_majority[] = " jako na vetsine radku";
inline constexpr char table_field_count_commas[] = " (hodnoty se oddeluji tabulatory nebo mezerami, ne carkami)";
inline constexpr char table_field_count_semicolons[] = " (hodnoty se oddeluji tabulatory nebo mezerami, ne stredniky)";
// A field of any table or list that is not a number, the last %s empty or a
// note that says what to do: decimal_comma_note (a decimal comma),
// table_field_count_commas or table_field_count_semicolons (values separated
// so), table_header_note (a first line of names whose first is not ID),
// table_id_note (an ID that is no number).
inline constexpr char table_field_not_a_number[] = "soubor %s, radek %d: '%s' neni cislo%s\n";
inline constexpr char table_header_note[] = " (je-li radek zahlavim, jeho prvni sloupec se musi jmenovat ID)";
inline constexpr char table_id_note[] = " (ID povodi musi byt cele cislo)";
inline constexpr char table_id_not_whole[] = "soubor %s, radek %d: ID povodi '%s' neni cele cislo\n";
// A field that is not a whole number; the last %s empty or the note of values
// separated by commas or semicolons.
inline constexpr char field_not_whole[] = "soubor %s, radek %d: '%s' neni cele cislo%s\n";
// The header line, "ID" and one name per value column: the count of its
// names, then the count of values behind the ID on the data lines; a name
// given twice, with the columns (from 1, after the ID) of both.
inline constexpr char table_names_missing[] =
    "soubor %s, radek %d: v zahlavi chybi nazev sloupce: %d nazvu, radky dat maji %d hodnot za ID\n";
inline constexpr char table_names_extra[] =
    "soubor %s, radek %d: zahlavi ma %d nazvu, radky dat maji jen %d hodnot za ID (nazev nesmi obsahovat mezeru)\n";
inline constexpr char table_name_repeated[] = "soubor %s, radek %d: nazev '%s' je v zahlavi dvakrat (sloupce %d a %d)\n";
// A value column named ID (in any case): the tables written from the table
// would hold two columns ID.
inline constexpr char table_name_id[] =
    "soubor %s, radek %d: sloupec %d se v zahlavi jmenuje '%s'; nazev ID patri jen prvnimu sloupci (ID povodi)\n";

// The donor rules: settings/settings_darci.txt (three values: min_ucinnost_darce,
// min_ucinnost_cile, max_darcu) and input_data/ucinnost_kalibrace.txt, the
// calibration efficiency of every gauged catchment. The settings file is
// optional, so it has no "missing" message; the table is needed once the
// settings file is there.
inline constexpr char donor_rule_missing[] = "soubor settings_darci.txt: chybi hodnota c. %d (%s)\n";
inline constexpr char donor_rule_threshold_invalid[] =
    "soubor settings_darci.txt, radek %d: hodnota c. %d (%s) '%s' neni platna mez ucinnosti "
    "(realne cislo, -inf = bez meze)%s\n";  // the last %s: empty or decimal_comma_note
inline constexpr char donor_rule_cap_invalid[] =
    "soubor settings_darci.txt, radek %d: hodnota c. 3 (max_darcu) '%s' neni cele cislo od 0 (0 = bez omezeni)\n";
inline constexpr char efficiency_table_not_found[] =
    "soubor ucinnost_kalibrace.txt nenalezen: pravidla darcu (settings_darci.txt) potrebuji ucinnost kalibrace "
    "kazdeho pozorovaneho povodi\n";
inline constexpr char efficiency_id_repeated[] = "soubor ucinnost_kalibrace.txt, radek %d: povodi %s je v souboru uz na radku %d\n";
inline constexpr char efficiency_id_missing[] =
    "soubor ucinnost_kalibrace.txt: chybi povodi %.0f (je v souboru parametry_modelu.txt)\n";
// More than one gauged catchment missing: the first as above, then how many
// and the first ten of them, in the order of parametry_modelu.txt.
inline constexpr char efficiency_ids_missing[] =
    "soubor ucinnost_kalibrace.txt: chybi povodi %.0f (je v souboru parametry_modelu.txt); chybi celkem %d povodi: "
    "%s\n";
// An efficiency above 1, which neither NSE nor KGE reaches.
inline constexpr char efficiency_above_one[] =
    "soubor ucinnost_kalibrace.txt, radek %d: ucinnost povodi %s '%s' je vetsi nez 1; NSE i KGE jsou nejvyse 1 "
    "(neni tabulka v procentech?)\n";

// The ungauged catchments of a transfer.
inline constexpr char ungauged_descriptors_not_found[] =
    "soubor input_data/nenorm_deskriptory_nepozorovanych_povodi.txt nenalezen: do nej patri nenormovane deskriptory "
    "nepozorovanych povodi, kterym se maji prenest parametry\n";

// prenos_parametru, the transfer to ungauged catchments. Its stops go to the
// error stream without the pause; %s is a file's name or path as the message
// says, %d a line counted from 1.
namespace transfer {
// The ungauged table beside the gauged ones.
inline constexpr char descriptor_count[] =
    "soubor %s, radek %d: ocekavano %d deskriptoru jako v souboru nenorm_deskriptory_povodi.txt, nalezeno %d\n";
// Both descriptor tables name their columns, but column %d differently.
inline constexpr char names_differ[] =
    "soubor %s, radek %d: sloupec %d se jmenuje '%s', v souboru nenorm_deskriptory_povodi.txt '%s'; obe tabulky "
    "deskriptoru musi pojmenovat tytez sloupce ve stejnem poradi\n";
inline constexpr char id_gauged[] =
    "soubor %s, radek %d: povodi %s je i mezi pozorovanymi povodimi (nenorm_deskriptory_povodi.txt); "
    "bylo by samo sobe darcem\n";
inline constexpr char id_repeated[] =
    "soubor %s, radek %d: povodi %s je v souboru uz na radku %d; jeho vysledky by se prepsaly\n";
// The run settings: without screening there are no donors to transfer from.
inline constexpr char method_without_screening[] =
    "soubor settings_clus.txt: metoda %d neni 1 (MD) ani 2 (CE); bez vyberu darcu nelze parametry prenest\n";
// The combination, by option or from the evaluation.
inline constexpr char combination_option_invalid[] =
    "volba --kombinace: '%s' neni cele cislo od 1 (napoveda: prenos_parametru --help)\n";
inline constexpr char set_option_invalid[] =
    "volba --sada: '%s' neni seznam deskriptoru jako 1,2,3,6, jejich nazvu nebo polohax2 (napoveda: prenos_parametru "
    "--help)\n";
inline constexpr char set_and_combination[] = "volby --kombinace a --sada nelze spojit\n";
inline constexpr char interval_option_invalid[] =
    "volba --interval: '%s' neni cislo vetsi nez 0 a mensi nez 1 (napoveda: prenos_parametru --help)\n";
inline constexpr char combination_outside_list[] =
    "volba --kombinace %d: soubor kombinace_deskriptoru.txt obsahuje %d kombinaci\n";
inline constexpr char evaluation_missing[] =
    "soubor %s nenalezen: zvolte kombinaci volbou --kombinace K, nebo nejdrive spustte vyhodnoceni_kombinaci\n";
inline constexpr char evaluation_column_missing[] = "soubor %s, radek %d: v zahlavi chybi sloupec %s\n";
inline constexpr char evaluation_without_first[] = "soubor %s neobsahuje kombinaci s poradim 1\n";
inline constexpr char evaluation_field_count[] = "soubor %s, radek %d: ocekavano %d hodnot jako v zahlavi, nalezeno %d\n";
inline constexpr char evaluation_without_score[] =
    "soubor %s: nejlepe hodnocena kombinace %d nema skore; zvolte kombinaci volbou --kombinace K\n";
inline constexpr char evaluation_outdated[] =
    "soubor %s: kombinace %d ma deskriptory %s, v souboru kombinace_deskriptoru.txt %s; seznam se od vyhodnoceni "
    "zmenil, spustte znovu vyber_donoru a vyhodnoceni_kombinaci, nebo zvolte kombinaci volbou --kombinace K\n";
// The results folder, emptied before it is written anew.
inline constexpr char cannot_clear_folder[] = "nelze vyprazdnit slozku %s\n";
// settings/meze_parametru.txt, the model's bounds of the parameters: per line
// a parameter (its name in the header of parametry_modelu.txt or its column
// from 1), its lower and its upper bound. The last %s of a bound is empty or
// decimal_comma_note.
inline constexpr char bounds_field_count[] =
    "soubor meze_parametru.txt, radek %d: ocekavany 3 hodnoty (parametr, dolni mez, horni mez), nalezeno %d\n";
inline constexpr char bounds_parameter_unknown[] =
    "soubor meze_parametru.txt, radek %d: parametr '%s' neni nazev sloupce souboru parametry_modelu.txt ani cislo "
    "sloupce 1 az %d\n";
inline constexpr char bounds_not_a_number[] = "soubor meze_parametru.txt, radek %d: %s mez '%s' neni cislo%s\n";
inline constexpr char bounds_reversed[] =
    "soubor meze_parametru.txt, radek %d: dolni mez '%s' neni mensi nez horni mez '%s'\n";
inline constexpr char bounds_repeated[] =
    "soubor meze_parametru.txt, radek %d: parametr '%s' je v souboru uz na radku %d\n";
}  // namespace transfer

// Cross-check of the two tables and the error log.
inline constexpr char error_log_present[] = "chybove hlaseni\n";
inline constexpr char target_count_too_large[] = "pocet pocitanych povodi %d je vetsi nez pocet povodi %d\n";

// Descriptor settings and the combination list.
inline constexpr char descriptor_settings_not_found[] = "file settings_deskriptory.txt not found\n";
inline constexpr char combination_size_too_small[] = "velikost n-tice musi byt alespon 1: %d\n";
inline constexpr char normalisation_unsupported[] = "nepodporovany zpusob normalizace: %d\n";
inline constexpr char combinations_not_found[] = "file kombinace_deskriptoru.txt not found\n";
inline constexpr char combination_count[] = "soubor kombinace_deskriptoru.txt, radek %d: ocekavano %d cisel, nalezeno %d\n";
inline constexpr char combination_column[] =
    "soubor kombinace_deskriptoru.txt, radek %d: deskriptor %d neexistuje (1 az %d)\n";
// A list of combinations (the list itself, or the evaluation read back) without one.
inline constexpr char no_combination[] = "soubor %s neobsahuje zadnou kombinaci\n";

// The command line; the last %s is the program's name.
inline constexpr char unknown_option[] = "neznama volba '%s' (napoveda: %s --help)\n";
inline constexpr char missing_value[] = "volba %s vyzaduje hodnotu (napoveda: %s --help)\n";
inline constexpr char unexpected_value[] = "volba %s nema hodnotu (napoveda: %s --help)\n";
inline constexpr char extra_argument[] = "nadbytecny argument '%s' (napoveda: %s --help)\n";

// The options shared by the tools that take them.
inline constexpr char working_folder_missing[] = "pracovni slozka %s neexistuje\n";  // --pracovni-slozka
inline constexpr char unknown_method[] = "neznama metoda '%s': zadejte MD nebo CE\n";    // --metoda
// The options of the tools that score combinations; the last %s is the program.
inline constexpr char deviation_kind_unknown[] =
    "volba --odchylka: '%s' neni procenta ani rozpeti (napoveda: %s --help)\n";
inline constexpr char resample_count_invalid[] =
    "volba --prevzorkovani: '%s' neni cele cislo od 1 (napoveda: %s --help)\n";
// The value, the most resamples taken, the program.
inline constexpr char resample_count_too_large[] =
    "volba --prevzorkovani: %s prevzorkovani je prilis mnoho, nejvyse %d (napoveda: %s --help)\n";
inline constexpr char proximity_donors_invalid[] =
    "volba --blizkost-k: '%s' neni cele cislo od 1 (napoveda: %s --help)\n";
// The scheme of a transfer, in the tools that take it.
inline constexpr char nearest_donors_invalid[] =
    "volba --nejblizsich: '%s' neni cele cislo od 1 (napoveda: %s --help)\n";
inline constexpr char combination_rule_unknown[] =
    "volba --slouceni: '%s' neni prumer, median, logprumer ani medoid (napoveda: %s --help)\n";
// --znacka: the value quoted short, the program.
inline constexpr char report_tag_invalid[] =
    "volba --znacka: '%s' neni platna znacka: jen pismena, cislice, - a _, nejvyse 40 znaku (napoveda: %s --help)\n";
// An option that weighs where the catchments lie (--blizkost-k, --poloha)
// without them.
inline constexpr char option_needs_coordinates[] =
    "volba %s potrebuje --souradnice SIRKA,DELKA (sloupce zemepisne sirky a delky)\n";
inline constexpr char coordinate_columns_invalid[] =
    "volba --souradnice: '%s' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: %s --help)\n";
// A descriptor column of an option (--souradnice, --sada) beyond the table:
// the option, the column, the table's file, the number of its columns.
inline constexpr char column_outside_table[] = "volba %s: deskriptor %d neexistuje v souboru %s (1 az %d)\n";
// A coordinate beyond its range: the file, the line, the column (and its
// name), "sirka" or "delka", the value, the bound (90 or 180).
// Latitude and longitude of --souradnice naming one column: the column, its
// name note, the table's file.
inline constexpr char coordinate_columns_same[] =
    "volba --souradnice: sirka i delka jsou sloupec %d%s souboru %s; zadejte dva ruzne sloupce SIRKA,DELKA\n";
inline constexpr char coordinate_out_of_range[] =
    "soubor %s, radek %d, sloupec %d%s: zemepisna %s %s je mimo -%d az %d stupnu; volba --souradnice bere sloupce v "
    "poradi SIRKA,DELKA\n";
// A list of descriptor columns that names a column: the option, the name, the
// descriptor table's file.
// The last %s lists the names the header has (column_names_listed).
inline constexpr char column_name_unknown[] = "volba %s: deskriptor '%s' neni v zahlavi souboru %s%s\n";
inline constexpr char column_names_listed[] = "; zahlavi ma nazvy %s";
inline constexpr char column_name_without_header[] =
    "volba %s: '%s' neni cislo sloupce a soubor %s nema zahlavi s nazvy sloupcu\n";
// Location as a member of a combination: where the set came from (an option,
// a file and its line) and the token; the member; the metric and its p.
inline constexpr char location_member_invalid[] =
    "%s: '%s' neni clen poloha (polohax0.5, polohax1, polohax2, polohax4, polohax8, polohax16, polohax32 nebo polohax64)\n";
inline constexpr char location_member_twice[] = "%s: poloha je v kombinaci dvakrat\n";
inline constexpr char location_needs_coordinates[] = "%s: clen %s potrebuje volbu --souradnice SIRKA,DELKA\n";
inline constexpr char location_metric[] =
    "clen %s jde jen s euklidovskou metrikou, typem metriky 1 s p = 2 v souboru settings/settings_clus.txt (je typ "
    "%d, p %s)\n";
inline constexpr char location_without_spread[] =
    "volba --souradnice: pozorovana povodi nemaji dve ruzne polohy nebo zadny deskriptor dve ruzne hodnoty: clen "
    "poloha nelze merit\n";

// Output. %s is the path as the run names it.
inline constexpr char cannot_write[] = "nelze zapsat soubor %s\n";
inline constexpr char cannot_remove[] = "nelze odstranit soubor %s\n";
inline constexpr char cannot_create_folder[] = "nelze vytvorit slozku %s\n";

// Standard output failed (written to the error stream, at the end of a run).
inline constexpr char console_lost[] = "nelze zapsat vystup na konzoli\n";

// The one stop without the pause.
inline constexpr char out_of_memory[] = "chyba pri alokaci pameti\n";

}  // namespace stop_message

// vyhodnoceni_kombinaci, the evaluation of a run: its stops beside the shared
// ones above, all without the pause. Paths are given as they lie within the
// working folder, line numbers count from 1.
namespace evaluation_message {

// Working folder and its files.
inline constexpr char file_missing[] = "soubor %s nenalezen\n";
inline constexpr char folder_of_results_missing[] = "slozka %s nenalezena (spustte nejdrive vyber_donoru)\n";

// Run settings: the method alone is read.
inline constexpr char method_unreadable[] =
    "soubor settings/settings_clus.txt: hodnota c. 5 (metoda) chybi nebo neni cele cislo\n";

// Combination list: a line with another count of numbers than the first.
inline constexpr char combination_size[] = "soubor %s, radek %d: nalezeno %d cisel, ocekavano %d jako na radku %d\n";

// Deviation and donor-count files.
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

// hledani_deskriptoru, the search of combinations: its stops beside the
// shared ones above, all without the pause.
namespace search_message {

// Options.
inline constexpr char not_a_size[] = "volba %s: '%s' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n";
inline constexpr char bad_slice[] =
    "volba --cast: '%s' neni I/K s celymi cisly 1 <= I <= K (napoveda: hledani_deskriptoru --help)\n";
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
inline constexpr char location_and_parts[] = "volbu --poloha nelze spojit s --cast ani --sloucit\n";
inline constexpr char folds_and_parts[] =
    "volbu --krizove nelze spojit s --cast ani --sloucit (casti nenesou skore skupin)\n";
inline constexpr char bad_scheme_grid[] =
    "volba --schemata: '%s' neni kandidati, cele cislo k od 1 ani prumer, median, logprumer nebo medoid "
    "(napoveda: hledani_deskriptoru --help)\n";
inline constexpr char schemes_and_parts[] = "volbu %s nelze spojit s --cast ani --sloucit\n";
inline constexpr char schemes_and_scheme[] = "volbu --schemata nelze spojit s %s (hledani schemat zkousi kazde z mrizky)\n";

// Against the working folder.
inline constexpr char column_outside[] = "volba %s: deskriptor %d neexistuje (1 az %d)\n";
inline constexpr char size_outside[] = "volba %s: %d deskriptoru nelze vybrat z %d\n";
inline constexpr char too_many[] = "prilis mnoho kombinaci: %d z %d deskriptoru\n";
inline constexpr char folds_too_many[] = "volba --krizove: pocet skupin %d je vetsi nez pocet hodnocenych cilovych povodi %d\n";
inline constexpr char slices_too_many[] = "volba --cast: %d casti je vice nez %llu kombinaci\n";

// Parts of a sliced search.
inline constexpr char parts_missing[] = "chybi casti %s z %d v %s (spustte je znovu: --cast I/%d, v Slurmu --array=%s)\n";
inline constexpr char part_truncated[] = "soubor %s je neuplny (beh casti byl prerusen): spustte cast %d/%d znovu\n";
inline constexpr char part_foreign[] = "soubor %s patri k jinemu hledani (%s): smazte jej a spustte cast %d/%d znovu\n";
// A part whose checksum fails, and one closed without a checksum (by an
// earlier build).
inline constexpr char part_altered[] =
    "soubor %s neodpovida svemu kontrolnimu souctu (cisla v nem byla zmenena): smazte jej a spustte cast %d/%d znovu\n";
inline constexpr char part_unchecked[] =
    "soubor %s nema kontrolni soucet (zapsal jej starsi program): spustte cast %d/%d znovu\n";

}  // namespace search_message

// The second lines of the stops whose text is fixed yet names neither the
// file nor the folder. They go to the error stream after the stop's line,
// which stays as it was (stored consoles and scripts look for it).
namespace stop_hint {

// A missing input of the run: its path within the working folder, then the
// folder. A folder without settings/ is no working folder: the line says what
// one holds.
inline constexpr char input_missing[] = "chybi soubor %s v pracovni slozce %s\n";
inline constexpr char not_a_working_folder[] =
    "slozka %s neni pracovni slozka, chybi v ni slozka settings/; pracovni slozka obsahuje settings/ "
    "(settings_clus.txt, settings_deskriptory.txt, kombinace_deskriptoru.txt), input_data/ (parametry_modelu.txt, "
    "nenorm_deskriptory_povodi.txt), errors/ a output_data/: spustte program v ni, nebo ji zadejte volbou "
    "--pracovni-slozka SLOZKA\n";

// The error log: what it lists and what to do. %s is its path.
inline constexpr char error_log_this_run[] =
    "soubor %s vypisuje povodi, ktera chybi v jedne z tabulek nebo jsou v ni vicekrat: prectete jej, opravte podle nej "
    "tabulky v input_data/ a soubor smazte\n";
inline constexpr char error_log_earlier_run[] =
    "soubor %s zbyl z drivejsiho behu (tabulky tohoto behu se shoduji): prectete jej a smazte\n";

// A setting refused after its file was read: its position, its name, the file.
inline constexpr char setting_invalid[] = "opravte hodnotu c. %d (%s) v souboru %s\n";
inline constexpr char metric_name[] = "typ metriky";
inline constexpr char root_mode_name[] = "zpusob odmocneni, 1 nebo 2";
inline constexpr char scope_name[] = "rozsah vypoctu, 1 nebo 2";
inline constexpr char target_count_name[] = "pocet pocitanych povodi";
inline constexpr char combination_size_name[] = "velikost n-tice";
inline constexpr char normalisation_name[] = "zpusob normalizace";

}  // namespace stop_hint

// The warnings: lines on the error stream that let the run go on. Each starts
// with file_start, the name of the file whose data it is about, and names what
// to look at.
namespace warning_message {

inline constexpr char file_start[] = "varovani: soubor %s: ";

// The descriptor table (report/data_warning_lines): rows alike, then the
// groups of IDs, each joined by '='.
inline constexpr char identical_rows[] =
    "%d povodi ma stejne deskriptory jako jine povodi (navzajem darci ve vzdalenosti 0 s vahou 1e12): ";
// Values that look like codes of missing data, then the first of them: the
// separator (empty first), the line, the catchment, the column, its quoted
// name after a space (or nothing), the value.
inline constexpr char missing_data_codes[] = "%d hodnot vypada jako kod chybejicich dat (-9999, -999, -99): ";
inline constexpr char missing_data_code[] = "%sradek %d povodi %s sloupec %d%s (%g)";
// A column with one value throughout: the column, its name in parentheses
// after a space (or nothing), the value; the count of those not listed.
inline constexpr char constant_column[] = "deskriptor %d%s ma ve vsech povodich hodnotu %g\n";
inline constexpr char more_constant_columns[] = "dalsich %zu deskriptoru ma ve vsech povodich stejnou hodnotu\n";
// IDs written with leading zeros, each listed "<as written> jako <as read>".
inline constexpr char zero_led_ids[] = "%d ID povodi zacina nulou, kterou nazvy souboru a vystupy vynechavaji: ";
inline constexpr char zero_led_id_read_as[] = " jako ";

// The parameter table (ranking/parameter_warnings), on the console and the
// report page: a parameter whose percent deviations mislead, then the remedy.
inline constexpr char parameter_changes_sign[] = "parametr %s meni znamenko (od %g do %g): %s";
inline constexpr char parameter_near_zero[] =
    "parametr %s ma hodnoty blizke 0 (nejmensi |hodnota| %g je pod 1 %% rozpeti P5-P95 %g): %s";
inline constexpr char percent_deviation_remedy[] =
    "procentni odchylky od kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 "
    "kalibrovanych hodnot dava volba --odchylka rozpeti";

// --souradnice whose first column looks like longitudes: the latitude column
// and its name note, the longitude column and its name note.
inline constexpr char coordinates_swapped[] =
    "sloupec %d%s volby --souradnice ma hodnoty jako zemepisna delka (vetsinou za -60 az 60 stupnu, s vetsim rozpetim "
    "nez sloupec %d%s): volba bere sloupce v poradi SIRKA,DELKA\n";

}  // namespace warning_message
