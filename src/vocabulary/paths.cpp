/*
 * Spells the fixed input paths and builds the output paths from a tag, number, size or ID. These
 * functions only join strings and never touch the disk, so creating folders is left to the caller.
 * Most result files take their folder as an argument, normally one returned by the folder
 * functions here, and add the '/' themselves, so a folder is passed without a trailing one.
 */
#include "vocabulary/paths.h"

#include "vocabulary/stop_messages.h"

namespace folder_paths {

// A const object at namespace scope is private to its source file by default; the extern
// declarations in the header are what make these visible elsewhere, so that include must stay.
const input_path run_settings = {"settings/settings_clus.txt", "settings_clus.txt", stop_message::settings_not_found};
const input_path descriptor_settings = {"settings/settings_deskriptory.txt", "settings_deskriptory.txt",
                                        stop_message::descriptor_settings_not_found};
const input_path combination_list = {"settings/kombinace_deskriptoru.txt", "kombinace_deskriptoru.txt",
                                     stop_message::combinations_not_found};
const input_path parameter_table = {"input_data/parametry_modelu.txt", "parametry_modelu.txt",
                                    stop_message::parameters_not_found};
const input_path descriptor_table = {"input_data/nenorm_deskriptory_povodi.txt", "nenorm_deskriptory_povodi.txt",
                                     stop_message::descriptors_not_found};
const input_path ungauged_descriptor_table = {"input_data/nenorm_deskriptory_nepozorovanych_povodi.txt",
                                              "nenorm_deskriptory_nepozorovanych_povodi.txt",
                                              stop_message::ungauged_descriptors_not_found};
// Optional, so its "missing" message is never shown.
const input_path donor_rule_settings = {"settings/settings_darci.txt", "settings_darci.txt", ""};
// Optional as the header says, yet it carries a message, unlike the two optional settings files
// around it.
const input_path calibration_efficiency_table = {"input_data/ucinnost_kalibrace.txt", "ucinnost_kalibrace.txt",
                                                 stop_message::efficiency_table_not_found};
// Optional, so its "missing" message is never shown.
const input_path parameter_bounds = {"settings/meze_parametru.txt", "meze_parametru.txt", ""};

// The folder constant is a character array, so it is made a std::string before anything can be
// added to it. Number 7 gives "output_data/output_data_7".
std::string combination_folder(int combination_number) {
    return std::string(output_folder) + "/output_data_" + std::to_string(combination_number);
}

std::string donor_count_file(const std::string& folder, const std::string& tag) {
    return folder + "/pocet_povodi_" + tag + ".txt";
}
std::string deviation_file(const std::string& folder, const std::string& tag) {
    return folder + "/odchylky_pro_vsechna_ungage_povodi_" + tag + ".txt";
}
// One file per target: the ID in the name keeps the targets of one folder from overwriting each
// other. The donor count and deviation files above have no ID and so are one per folder and tag.
std::string distance_file(const std::string& folder, const std::string& tag, const std::string& id) {
    return folder + "/distance_" + tag + "_" + id + ".txt";
}
std::string curve_data_file(const std::string& folder, const std::string& tag, const std::string& id) {
    return folder + "/data_pro_andy_" + tag + "_" + id + ".txt";
}
// Here and in the plot names the ID comes first, not last as in the distance and curve data files.
std::string weighted_parameters_file(const std::string& folder, const std::string& tag, const std::string& id) {
    return folder + "/" + id + "_vazene_parametry_" + tag + ".txt";
}
std::string plot_script_file(const std::string& folder, const std::string& tag, const std::string& id) {
    return folder + "/" + id + "_AND_krivky_graf_" + tag + ".GNU";
}
std::string plot_postscript_name(const std::string& tag, const std::string& id) {
    return id + "_AND_krivky_graf_" + tag + ".ps";
}
// Built on curve_data_file, so the path inside the plot script follows any change to that file's
// name.
std::string windows_curve_data_path(const std::string& folder, const std::string& tag, const std::string& id) {
    std::string path = "C:\\donor_select\\" + curve_data_file(folder, tag, id);
    // Replaced after joining, so the slashes inside the folder turn as well:
    // "output_data/output_data_7", "MD" and "12" end in
    // "output_data\output_data_7\data_pro_andy_MD_12.txt".
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string evaluation_table(const std::string& tag) { return std::string(output_folder) + "/vyhodnoceni_" + tag + ".txt"; }
std::string evaluation_page(const std::string& tag) { return std::string(output_folder) + "/vyhodnoceni_" + tag + ".html"; }
// The suffix follows the whole tag, so a tag "MD_x1" gives "vyhodnoceni_MD_x1_srovnani.txt".
std::string evaluation_comparison(const std::string& tag) {
    return std::string(output_folder) + "/vyhodnoceni_" + tag + "_srovnani.txt";
}

std::string evaluation_targets_map(const std::string& tag) {
    return std::string(output_folder) + "/vyhodnoceni_" + tag + "_cile.geojson";
}

// The word before the number keeps this folder apart from that of a set: combination 3 ends in
// "_kombinace_3", a set of the one member 3 in "_sada_3".
std::string transfer_folder(const std::string& tag, int combination_number) {
    return std::string(output_folder) + "/prenos_" + tag + "_kombinace_" + std::to_string(combination_number);
}
std::string transfer_set_folder(const std::string& tag, const std::string& members) {
    std::string joined = members;
    // Each space becomes one underscore, so "3 7 12" gives "3_7_12" and a double space gives two.
    // Other characters stay as they are.
    for (char& c : joined)
        if (c == ' ') c = '_';
    return std::string(output_folder) + "/prenos_" + tag + "_sada_" + joined;
}
std::string transferred_parameters_file(const std::string& folder, const std::string& tag) {
    return folder + "/parametry_nepozorovanych_povodi_" + tag + ".txt";
}
std::string parameter_ranges_file(const std::string& folder, const std::string& tag) {
    return folder + "/rozpeti_parametru_" + tag + ".txt";
}

std::string prediction_intervals_file(const std::string& folder, const std::string& tag) {
    return folder + "/intervaly_parametru_" + tag + ".txt";
}
std::string far_targets_file(const std::string& folder, const std::string& tag) {
    return folder + "/vzdalenost_od_pozorovanych_" + tag + ".txt";
}
std::string donor_rows_file(const std::string& folder, const std::string& tag) {
    return folder + "/darci_nepozorovanych_povodi_" + tag + ".txt";
}
std::string transfer_geojson_file(const std::string& folder, const std::string& tag) {
    return folder + "/prenos_" + tag + ".geojson";
}
std::string transfer_page_file(const std::string& folder, const std::string& tag) {
    return folder + "/prenos_" + tag + ".html";
}

// Searches of every size with the same tag share this folder, which is why the files of a sized
// search carry the size in their names.
std::string search_folder(const std::string& tag) { return std::string(output_folder) + "/hledani_" + tag; }

std::string search_table(const std::string& folder, int size) {
    return folder + "/vsechny_" + std::to_string(size) + ".txt";
}
std::string search_comparison(const std::string& folder, int size) {
    return folder + "/srovnani_" + std::to_string(size) + ".txt";
}
std::string search_page(const std::string& folder, int size) {
    return folder + "/vsechny_" + std::to_string(size) + ".html";
}
std::string search_targets_map(const std::string& folder, int size) {
    return folder + "/vsechny_" + std::to_string(size) + "_cile.geojson";
}
std::string search_best_list(const std::string& folder, int size) {
    return folder + "/nejlepsi_kombinace_" + std::to_string(size) + ".txt";
}
std::string search_descriptor_weights(const std::string& folder, int size) {
    return folder + "/deskriptory_" + std::to_string(size) + ".txt";
}
std::string search_cross_validation(const std::string& folder, int size) {
    return folder + "/krizova_validace_" + std::to_string(size) + ".txt";
}
// Both numbers are in the name, so parts of differently divided runs can lie side by side: size 4,
// slice 2 of 8 gives "vsechny_4_cast_2_z_8.txt".
std::string search_part(const std::string& folder, int size, int slice, int slices) {
    return folder + "/vsechny_" + std::to_string(size) + "_cast_" + std::to_string(slice) + "_z_" +
           std::to_string(slices) + ".txt";
}

// These four names are fixed, so a second run into the same folder gets the same paths; only the
// best list below varies, with its size.
std::string forward_table(const std::string& folder) { return folder + "/postupne.txt"; }
std::string forward_comparison(const std::string& folder) { return folder + "/srovnani_postupne.txt"; }
std::string forward_page(const std::string& folder) { return folder + "/postupne.html"; }
std::string forward_targets_map(const std::string& folder) { return folder + "/postupne_cile.geojson"; }
std::string forward_best_list(const std::string& folder, std::size_t size) {
    return folder + "/nejlepsi_kombinace_postupne_" + std::to_string(size) + ".txt";
}

// The order of the members counts: 3 and 7 give "detail_3_7.txt", 7 and 3 give "detail_7_3.txt".
// Without members the name is "detail.txt".
std::string detail_file(const std::string& folder, const std::vector<std::string>& members) {
    std::string path = folder + "/detail";
    for (const std::string& member : members) path += "_" + member;
    return path + ".txt";
}

std::string with_report_tag(const std::string& name, const std::string& report_tag) {
    return report_tag.empty() ? name : name + "_" + report_tag;
}

// Reports that differ only in extension share one record: "vyhodnoceni_MD.txt" and
// "vyhodnoceni_MD.html" both give "vyhodnoceni_MD_zaznam.txt".
std::string record_file(const std::string& report_path) {
    const std::size_t slash = report_path.rfind('/');
    const std::size_t dot = report_path.rfind('.');
    // A dot counts only after the last slash, so "a.b/table" keeps its whole path and gives
    // "a.b/table_zaznam.txt". npos is the largest value of its type, so both tests against it are
    // needed: a missing dot would otherwise pass as lying after the slash, and a missing slash
    // would hide a real extension.
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return report_path.substr(0, has_extension ? dot : report_path.size()) + "_zaznam.txt";
}

}  // namespace folder_paths
