/*
 * Lays out a finished run of five combinations on disk and holds the text the evaluation is
 * expected to make of it. write_example_run writes the settings, the combination list and the
 * result files, whose names come from the two path functions. The expected strings are fixed text,
 * not computed from the input, so a changed deviation or donor count means working them out again
 * by hand.
 */
#include "end_to_end/fixture.h"

#include <filesystem>

namespace {

// Each line holds a target's ID and its deviation for the two parameters. Combinations 1, 4 and 5
// share this text, so a change here moves three rows of the ranking.
const std::string one_run_deviations =
    "1.0000\t10.0000\t20.0000\t\n"
    "2.0000\t-nan\t-nan\t\n"
    "3.0000\t30.0000\tinf\t\n"
    "4.0000\t20.0000\t40.0000\t\n";
const std::string one_run_donor_counts = "1\t 3\n2\t 0\n3\t 2\n4\t 1\n";

// The same four IDs twice, as two runs in one file. The first run is 50 throughout, so keeping it
// would show as medians of 50 instead of 20 and 25.
const std::string two_run_deviations =
    "1.0000\t50.0000\t50.0000\t\n"
    "2.0000\t-nan\t-nan\t\n"
    "3.0000\t50.0000\t50.0000\t\n"
    "4.0000\t50.0000\t50.0000\t\n"
    "1.0000\t5.0000\t10.0000\t\n"
    "2.0000\t15.0000\t20.0000\t\n"
    "3.0000\t25.0000\t30.0000\t\n"
    "4.0000\t35.0000\t40.0000\t\n";
// Target 2 has 0 donors in the first run and 3 in the second, so bez_daru is 0 only if the later
// line wins.
const std::string two_run_donor_counts = "1\t 1\n2\t 0\n3\t 1\n4\t 1\n1\t 2\n2\t 3\n3\t 2\n4\t 1\n";

}  // namespace

std::string deviation_path(int combination, const std::string& method_tag) {
    return "output_data/output_data_" + std::to_string(combination) + "/odchylky_pro_vsechna_ungage_povodi_" +
           method_tag + ".txt";
}

std::string donor_count_path(int combination, const std::string& method_tag) {
    return "output_data/output_data_" + std::to_string(combination) + "/pocet_povodi_" + method_tag + ".txt";
}

void write_example_run(const working_folder& folder, const std::string& method_tag, int settings_method) {
    // The method number goes on the fifth line. Nothing here checks that it agrees with
    // method_tag, which only names the result files.
    folder.write("settings/settings_clus.txt", "1\n2.0\n1\n1.5\n" + std::to_string(settings_method) + "\n0.9\n0.2\n1\n0\n");
    folder.write("settings/kombinace_deskriptoru.txt", "1\t2\n\n3 4\n2\t4\n1\t3\n2 3\n");
    folder.write(deviation_path(1, method_tag), one_run_deviations);
    folder.write(donor_count_path(1, method_tag), one_run_donor_counts);
    folder.write(deviation_path(2, method_tag), two_run_deviations);
    folder.write(donor_count_path(2, method_tag), two_run_donor_counts);
    std::filesystem::create_directories(folder.path("output_data/output_data_3"));
    folder.write(deviation_path(4, method_tag), one_run_deviations);
    folder.write(donor_count_path(4, method_tag), one_run_donor_counts);
    folder.write(deviation_path(5, method_tag), one_run_deviations);
    folder.write(donor_count_path(5, method_tag), "1\t 3\n2\t 2\n3\t 2\n4\t 1\n");
}

// The extern declaration in fixture.h gives this constant external linkage; const alone would keep
// it local to this file.
const std::string example_ranking_file =
    "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tpovodi\tbez_daru\tskore\tpodil_s_darci\t"
    "median_p1\tprumer_p1\tp90_p1\tnan_inf_p1\tmedian_p2\tprumer_p2\tp90_p2\tnan_inf_p2\n"
    "1\t2\t3\t4\t4\t0\t22.5000\t1.0000\t20.0000\t20.0000\t32.0000\t0\t25.0000\t25.0000\t37.0000\t0\n"
    "2\t5\t2\t3\t4\t0\t25.0000\t1.0000\t20.0000\t20.0000\t28.0000\t1\t30.0000\t30.0000\t38.0000\t2\n"
    "3\t1\t1\t2\t4\t1\t32.5000\t0.7500\t25.0000\t20.0000\t28.0000\t1\t40.0000\t30.0000\t38.0000\t2\n"
    "4\t4\t1\t3\t4\t1\t32.5000\t0.7500\t25.0000\t20.0000\t28.0000\t1\t40.0000\t30.0000\t38.0000\t2\n"
    "5\t3\t2\t4\t0\t0\tnan\tnan\tnan\tnan\tnan\t0\tnan\tnan\tnan\t0\n";

// Columns padded to their widest cell, two spaces apart: poradi 6,
// kombinace 9, deskriptory 11 (left-aligned), povodi 6, bez daru 8, skore 7,
// podil s darci 13.
const std::string example_ranking_table =
    "nejlepsich 5 z 5 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
    "poradi  kombinace  deskriptory  povodi  bez daru    skore  podil s darci\n"
    "     1          2  3 4               4         0  22.5000         1.0000\n"
    "     2          5  2 3               4         0  25.0000         1.0000\n"
    "     3          1  1 2               4         1  32.5000         0.7500\n"
    "     4          4  1 3               4         1  32.5000         0.7500\n"
    "     5          3  2 4               0         0      nan            nan\n";

std::string example_console(const std::string& method_tag) {
    // The 4 and 4 lines passed over come from combination 2 alone: 8 lines less 4 targets in each
    // of its files.
    return "vyhodnoceni kombinaci deskriptoru, metoda " + method_tag +
           "\n"
           "kombinaci: 5, parametru modelu: 2\n"
           "opakovana ID povodi (vice behu v teze slozce): plati posledni radek, preskoceno 4 starsich radku "
           "v souborech odchylek a 4 v souborech poctu daru\n"
           "kombinaci bez vysledku (0 povodi): 1\n"
           "\n" +
           example_ranking_table +
           "\n"
           "zapsano: output_data/vyhodnoceni_" + method_tag + ".txt\n"
           "zapsano: output_data/vyhodnoceni_" + method_tag + ".html\n";
}
