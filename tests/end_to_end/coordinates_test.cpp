// One table of coordinate cases through the tools (docs/working_folder.md, "Coordinates"):
// every tool that takes --souradnice reads the positions alike, so each case
// gives the same answer everywhere: a valid table and a NaN in either
// coordinate (no position) run; a latitude of 95, a longitude of 360 and a
// code of -9999 stop with the same line naming the file, the line and the
// column; swapped columns are warned about in the same words; the same
// column twice stops. vyber_donoru takes no positions and runs on every
// table alike.
//
// The folder: five gauged catchments, descriptors x, lat, lon (the
// combination is x alone), two parameters, Euclidean distance; one ungauged
// catchment.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

const char descriptor_path[] = "input_data/nenorm_deskriptory_povodi.txt";
const char ungauged_path[] = "input_data/nenorm_deskriptory_nepozorovanych_povodi.txt";

std::string table_of(const std::vector<std::string>& positions) {
    std::string table = "ID\tx\tlat\tlon\n";
    const char* x[] = {"0", "1", "2", "4.5", "6"};
    for (std::size_t r = 0; r < positions.size(); ++r)
        table += std::to_string(r + 1) + '\t' + x[r] + '\t' + positions[r] + '\n';
    return table;
}

void write_folder(const working_folder& folder, const std::string& gauged, const std::string& ungauged) {
    folder.write_inputs("1 2.0 1 3.0 1 0.9 2.0 1 0\n", "ID\tX1\tX2\n1\t15\t3\n2\t20\t2\n3\t24\t6\n4\t40\t8\n5\t60\t15\n",
                        gauged, "1 1\n", "1\n");
    folder.write(ungauged_path, "ID\tx\tlat\tlon\n10\t3\t" + ungauged + '\n');
}

// The lines of a stream that speak of the coordinates.
std::string coordinate_lines(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find("souradnice") != std::string::npos || line.find("SIRKA") != std::string::npos)
            kept += line + '\n';
    return kept;
}

struct tool_run {
    const char* name;
    const char* executable;
    std::vector<std::string> arguments;  // before --souradnice
};

const tool_run runs[] = {
    {"vyhodnoceni_kombinaci", VYHODNOCENI_KOMBINACI_EXE, {"--prevzorkovani", "5"}},
    {"hledani_deskriptoru", HLEDANI_DESKRIPTORU_EXE, {"--vsechny", "1", "--prevzorkovani", "5"}},
    {"hledani_deskriptoru", HLEDANI_DESKRIPTORU_EXE, {"--detail", "1,polohax1"}},
    {"prenos_parametru", PRENOS_PARAMETRU_EXE, {"--kombinace", "1"}},
    {"prenos_parametru", PRENOS_PARAMETRU_EXE, {"--sada", "1,polohax1"}},
};

const std::string valid[] = {"45\t-70", "46\t-71", "44\t-75", "43\t-69", "47\t-68"};
const std::string hint = "; volba --souradnice bere sloupce v poradi SIRKA,DELKA\n";

TEST(Coordinates, EveryCaseGivesEveryToolTheSameAnswer) {
    const struct {
        const char* name;
        std::vector<std::string> gauged;
        std::string ungauged;
        std::string columns;
        int status;
        std::string answer;  // the stop, or the coordinate lines of the error stream
    } cases[] = {
        {"valid", {valid, valid + 5}, "45.5\t-70.5", "lat,lon", 0, ""},
        {"95 degrees", {valid[0], valid[1], valid[2], "95\t-69", valid[4]}, "45.5\t-70.5", "lat,lon", 1,
         std::string("soubor ") + descriptor_path + ", radek 5, sloupec 2 (lat): zemepisna sirka 95 je mimo -90 az 90 stupnu" +
             hint},
        {"360 degrees", {valid[0], "46\t360", valid[2], valid[3], valid[4]}, "45.5\t-70.5", "2,3", 1,
         std::string("soubor ") + descriptor_path +
             ", radek 3, sloupec 3 (lon): zemepisna delka 360 je mimo -180 az 180 stupnu" + hint},
        // The warnings about the data come first, where they always do.
        {"a code of -9999", {valid[0], valid[1], "-9999\t-72", valid[3], valid[4]}, "45.5\t-70.5", "lat,lon", 1,
         "varovani: soubor nenorm_deskriptory_povodi.txt: 1 hodnot vypada jako kod chybejicich dat (-9999, -999, -99): "
         "radek 4 povodi 3 sloupec 2 lat (-9999)\nsoubor " + std::string(descriptor_path) +
             ", radek 4, sloupec 2 (lat): zemepisna sirka -9999 je mimo -90 az 90 stupnu" + hint},
        {"95 degrees in the ungauged table", {valid, valid + 5}, "95\t-70.5", "lat,lon", 1,
         std::string("soubor ") + ungauged_path +
             ", radek 2, sloupec 2 (lat): zemepisna sirka 95 je mimo -90 az 90 stupnu" + hint},
        {"NaN latitude", {valid[0], valid[1], "nan\t-72", valid[3], valid[4]}, "nan\t-70.5", "lat,lon", 0, ""},
        {"NaN longitude", {valid[0], valid[1], "44\tnan", valid[3], valid[4]}, "45.5\tnan", "lat,lon", 0, ""},
        {"swapped", {valid, valid + 5}, "45.5\t-70.5", "lon,lat", 0,
         std::string("varovani: soubor ") + descriptor_path +
             ": sloupec 3 (lon) volby --souradnice ma hodnoty jako zemepisna delka (vetsinou za -60 az 60 stupnu, s "
             "vetsim rozpetim nez sloupec 2 (lat)): volba bere sloupce v poradi SIRKA,DELKA\n"},
        {"the same column twice", {valid, valid + 5}, "45.5\t-70.5", "2,lat", 1,
         std::string("volba --souradnice: sirka i delka jsou sloupec 2 (lat) souboru ") + descriptor_path +
             "; zadejte dva ruzne sloupce SIRKA,DELKA\n"},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder, table_of(c.gauged), c.ungauged);
        // vyber_donoru takes no positions: the coordinates are descriptors
        // it does not use here.
        ASSERT_EQ(run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"}).status, 0) << c.name;
        for (const tool_run& tool : runs) {
            // The ungauged table is the transfer's alone.
            const bool ungauged_case = c.ungauged.starts_with("95");
            if (ungauged_case && std::string(tool.name) != "prenos_parametru") continue;
            std::vector<std::string> arguments = tool.arguments;
            arguments.insert(arguments.end(), {"--souradnice", c.columns});
            const program_run run = run_program(tool.executable, folder.root(), arguments);
            const std::string where = std::string(c.name) + ": " + tool.name + ' ' + tool.arguments.front();
            EXPECT_EQ(run.status, c.status) << where << '\n' << run.err;
            EXPECT_EQ(c.status == 1 ? run.err : coordinate_lines(run.err), c.answer) << where;
        }
    }
}

// Latitude and longitude given as one column: at the command line where
// that shows (before anything is read), once the names are looked up
// otherwise (the table above).
TEST(Coordinates, TheSameColumnTwiceStopsAtTheCommandLine) {
    const working_folder folder;
    write_folder(folder, table_of({valid, valid + 5}), "45.5\t-70.5");
    for (const tool_run& tool : runs)
        for (const char* columns : {"lat,lat", "2,2"}) {
            std::vector<std::string> arguments = tool.arguments;
            arguments.insert(arguments.end(), {"--souradnice", columns});
            const program_run run = run_program(tool.executable, folder.root(), arguments);
            EXPECT_EQ(run.status, 1) << tool.name;
            EXPECT_EQ(run.err, std::string("volba --souradnice: '") + columns +
                                   "' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: " + tool.name + " --help)\n");
        }
    EXPECT_FALSE(folder.exists("output_data"));
}

}  // namespace
