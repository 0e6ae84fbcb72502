#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Every path of the working folder, spelled once. Paths are relative to the
// working folder, with '/' between folder names.

// An input file: its path, the name by which messages call it, and the stop
// message of a run when it is missing.
struct input_path {
    const char* path;
    const char* name;
    const char* missing_message;
};

namespace folder_paths {

extern const input_path run_settings;          // settings/settings_clus.txt
extern const input_path descriptor_settings;   // settings/settings_deskriptory.txt
extern const input_path combination_list;      // settings/kombinace_deskriptoru.txt
extern const input_path parameter_table;       // input_data/parametry_modelu.txt
extern const input_path descriptor_table;      // input_data/nenorm_deskriptory_povodi.txt
extern const input_path ungauged_descriptor_table;  // input_data/nenorm_deskriptory_nepozorovanych_povodi.txt
// The donor rules, both optional: settings/settings_darci.txt and input_data/ucinnost_kalibrace.txt.
extern const input_path donor_rule_settings;
extern const input_path calibration_efficiency_table;
// The model's bounds of the parameters for the transfer's intervals, optional: settings/meze_parametru.txt.
extern const input_path parameter_bounds;

inline constexpr char settings_folder[] = "settings";
inline constexpr char error_log_folder[] = "errors";
inline constexpr char error_log[] = "errors/chybove_hlaseni.txt";
inline constexpr char output_folder[] = "output_data";

// output_data/output_data_<number>: the results of one combination.
std::string combination_folder(int combination_number);

// The per-target result files of a method (tag "MD" or "CE") in a results
// folder; id is the target's ID as the names write it (no decimals).
std::string donor_count_file(const std::string& folder, const std::string& tag);
std::string deviation_file(const std::string& folder, const std::string& tag);
std::string distance_file(const std::string& folder, const std::string& tag, const std::string& id);
std::string curve_data_file(const std::string& folder, const std::string& tag, const std::string& id);
std::string weighted_parameters_file(const std::string& folder, const std::string& tag, const std::string& id);
std::string plot_script_file(const std::string& folder, const std::string& tag, const std::string& id);
// The names inside a plot script: its PostScript file (no folder), and a data
// file of the results folder as the tool's Windows users reach it, under
// C:\donor_select.
std::string plot_postscript_name(const std::string& tag, const std::string& id);
std::string windows_curve_data_path(const std::string& folder, const std::string& tag, const std::string& id);

// The evaluation of the combinations, beside the combination folders.
std::string evaluation_table(const std::string& tag);  // output_data/vyhodnoceni_<tag>.txt
std::string evaluation_page(const std::string& tag);   // output_data/vyhodnoceni_<tag>.html
std::string evaluation_comparison(const std::string& tag);  // output_data/vyhodnoceni_<tag>_srovnani.txt
std::string evaluation_targets_map(const std::string& tag);  // output_data/vyhodnoceni_<tag>_cile.geojson

// The transfer to ungauged catchments with combination K, and its tables.
std::string transfer_folder(const std::string& tag, int combination_number);  // output_data/prenos_<tag>_kombinace_<K>
// The transfer of a set given by --sada: output_data/prenos_<tag>_sada_<members joined by _>.
std::string transfer_set_folder(const std::string& tag, const std::string& members);
std::string transferred_parameters_file(const std::string& folder, const std::string& tag);
std::string parameter_ranges_file(const std::string& folder, const std::string& tag);
std::string prediction_intervals_file(const std::string& folder, const std::string& tag);
std::string far_targets_file(const std::string& folder, const std::string& tag);
std::string donor_rows_file(const std::string& folder, const std::string& tag);
// With --souradnice, the transfer's GeoJSON and its page with the map:
// <folder>/prenos_<tag>.geojson and <folder>/prenos_<tag>.html.
std::string transfer_geojson_file(const std::string& folder, const std::string& tag);
std::string transfer_page_file(const std::string& folder, const std::string& tag);

// The descriptor search and its files, in its folder.
std::string search_folder(const std::string& tag);  // output_data/hledani_<tag>
// --vsechny N: vsechny_<N>.txt, srovnani_<N>.txt, vsechny_<N>.html,
// vsechny_<N>_cile.geojson, nejlepsi_kombinace_<N>.txt, deskriptory_<N>.txt,
// krizova_validace_<N>.txt, and the part of --cast I/K,
// vsechny_<N>_cast_<I>_z_<K>.txt.
std::string search_table(const std::string& folder, int size);
std::string search_comparison(const std::string& folder, int size);
std::string search_page(const std::string& folder, int size);
std::string search_targets_map(const std::string& folder, int size);
std::string search_best_list(const std::string& folder, int size);
std::string search_descriptor_weights(const std::string& folder, int size);
std::string search_cross_validation(const std::string& folder, int size);
std::string search_part(const std::string& folder, int size, int slice, int slices);
// --postupne: postupne.txt, srovnani_postupne.txt, postupne.html,
// postupne_cile.geojson, and nejlepsi_kombinace_postupne_<N>.txt for the
// last step's size N.
std::string forward_table(const std::string& folder);
std::string forward_comparison(const std::string& folder);
std::string forward_page(const std::string& folder);
std::string forward_targets_map(const std::string& folder);
std::string forward_best_list(const std::string& folder, std::size_t size);
// --detail: detail_<member>_<member>....txt, the members as the console
// writes them.
std::string detail_file(const std::string& folder, const std::vector<std::string>& members);

// --znacka: a report set's name with the tag after it ("vyhodnoceni_MD" and
// "x1" give "vyhodnoceni_MD_x1"); the name itself without a tag. The tag is
// put at the end of the name of what a tool writes: the evaluation's method
// ("vyhodnoceni_MD_x1.txt", "vyhodnoceni_MD_x1_srovnani.txt"), the search's
// folder ("hledani_MD_x1/") and the transfer's folder
// ("prenos_MD_kombinace_1_x1/"), whose files keep their names.
std::string with_report_tag(const std::string& name, const std::string& report_tag);

// The record of a report set, beside its first report: the report's path
// with "_zaznam.txt" for its extension ("vsechny_4.txt": "vsechny_4_zaznam.txt").
std::string record_file(const std::string& report_path);

}  // namespace folder_paths
