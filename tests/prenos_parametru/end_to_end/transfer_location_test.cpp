// prenos_parametru --sada: a set given on the command line instead of the
// list's combination, location among its members (docs/prenos_parametru.md,
// "Running it"; docs/verdict.md, "Location inside the scheme").
//
// The gauged folder of tests/hledani_deskriptoru/search_location_test.cpp: x 0, 1, 3 and
// longitudes 0, 10, 1 on the equator, parameters 10, 20, 40, scale 24.8555.
// The ungauged catchment 9 has x 0.2 at longitude 0.5: with x alone its
// nearest is 1 at 0.2; with polohax1 the term to 1 is 24.8555 x 2 sin(0.25
// degrees) = 0.216905, so its distance sqrt(0.2^2 + 0.216905^2) = 0.295038,
// to 3 sqrt(2.8^2 + 0.216905^2) = 2.808389, to 2 sqrt(0.8^2 + 4.1165^2):
// the donor is 1 and the parameter 10.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

const std::string ungauged_path = "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt";

void write_folder(const working_folder& folder, const std::string& settings = "1 2.0 1 1.0 1 0.9 2.0 1 0\n") {
    folder.write_inputs(settings, "1\t10\n2\t20\n3\t40\n", "1\t0\t0\t0\n2\t1\t0\t10\n3\t3\t0\t1\n", "1 1\n", "1\n");
    folder.write(ungauged_path, "9\t0.2\t0\t0.5\n");
}

program_run transfer(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(PRENOS_PARAMETRU_EXE, folder.root(), arguments);
}

TEST(PrenosLocation, ASetOfTheCommandLineWithAndWithoutLocation) {
    const struct {
        std::vector<std::string> arguments;
        std::string members;
        std::string folder;
        std::string distance;
    } cases[] = {
        {{"--sada", "1"}, "1", "output_data/prenos_MD_sada_1", "0.200000"},
        {{"--sada", "polohax1,1", "--souradnice", "2,3"}, "1 polohax1", "output_data/prenos_MD_sada_1_polohax1",
         "0.295038"},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder);
        // The set needs no list of combinations.
        std::filesystem::remove(folder.path("settings/kombinace_deskriptoru.txt"));
        const program_run run = transfer(folder, c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("prenos parametru sadou deskriptoru zadanou volbou --sada: " + c.members + "\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("povodi 9: minimalni vzdalenost " + c.distance + ", pocet daru 1\n"), std::string::npos)
            << run.out;
        EXPECT_EQ(folder.read(c.folder + "/parametry_nepozorovanych_povodi_MD.txt"), "ID\tpocet_daru\tzdroj\tp1\n9\t1\tdarci\t10\n");
    }
}

TEST(PrenosLocation, Stops) {
    const struct {
        const char* name;
        std::string settings;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"WithCombination", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--sada", "1", "--kombinace", "1"},
         "volby --kombinace a --sada nelze spojit\n"},
        {"Malformed", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--sada", "1,,2"},
         "volba --sada: '1,,2' neni seznam deskriptoru jako 1,2,3,6, jejich nazvu nebo polohax2 (napoveda: "
         "prenos_parametru --help)\n"},
        {"ColumnOutside", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--sada", "5"},
         "volba --sada: deskriptor 5 neexistuje v souboru input_data/nenorm_deskriptory_povodi.txt (1 az 3)\n"},
        {"LocationWithoutCoordinates", "1 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--sada", "1,polohax1"},
         "volba --sada: clen polohax1 potrebuje volbu --souradnice SIRKA,DELKA\n"},
        {"LocationNotEuclidean", "3 2.0 1 1.0 1 0.9 2.0 1 0\n", {"--sada", "1,polohax1", "--souradnice", "2,3"},
         "clen polohax1 jde jen s euklidovskou metrikou, typem metriky 1 s p = 2 v souboru "
         "settings/settings_clus.txt (je typ 3, p 2)\n"},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder, c.settings);
        const program_run run = transfer(folder, c.arguments);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.ends_with(c.message)) << c.name << ": " << run.err;
    }
}

}  // namespace
