// hledani_deskriptoru where the tables name their columns (docs/working_folder.md, "Names of
// the columns"): the example folder with header lines searched as without
// them, its reports naming the descriptors and parameters; --deskriptory
// taking names.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built hledani_deskriptoru program on copies of the example folder, with and without
// header lines in the two input tables, and compares what it prints and writes. copy_example
// prepares a folder, search runs the program on it, and the test reads the reports back through
// the same working_folder. For the search over all combinations, the reports of the run without
// headers are turned by lines_of and with_field into the text expected of the run with them, so
// the figures come from a second run and are not stored here.
const std::string descriptor_header =
    "ID area lat lon gravelius perimeter elev slope aspect forest grass wetland water urban shrubs crops snow\n";
const std::string parameter_header = "ID X1 X2 X3 X4 C1 C2\n";
// Index p - 1 names the parameter numbered p. The order must stay that of parameter_header,
// because the expected headings are built from this array while the program reads the header.
const char* const parameter_names[] = {"X1", "X2", "X3", "X4", "C1", "C2"};

// The data lines are the same in both variants, so a search may differ only in names. Call it once
// per folder: fs::copy without an overwrite option fails on a file that already exists.
void copy_example(const working_folder& folder, bool named) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
    if (!named) return;
    // Both path literals decay to const char*, which gives the two pairs one type, as the braced
    // list of the loop needs.
    for (const auto& [path, header] : {std::pair{"input_data/nenorm_deskriptory_povodi.txt", descriptor_header},
                                       std::pair{"input_data/parametry_modelu.txt", parameter_header}})
        folder.write(path, header + folder.read(path));
}

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

// getline drops the line ends, and a closing newline yields no extra empty line, so callers that
// rebuild a file's text add '\n' after each line themselves.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A tab-separated line with a field inserted before field `at` (from 0).
std::string with_field(const std::string& line, std::size_t at, const std::string& field) {
    std::size_t position = 0;
    // Each round moves to the start of the next field: for "a\tb" and at 1, position becomes 2 and
    // the result is "a\tX\tb" for field X. The line must hold at least `at` tabs, since npos + 1
    // would wrap to 0.
    for (std::size_t f = 0; f < at; ++f) position = line.find('\t', position) + 1;
    return line.substr(0, position) + field + '\t' + line.substr(position);
}

// The names of the pool 1 2 3 6 and of its sets.
const char* const pool_names[] = {"area", "lat", "lon", "elev"};

TEST(SearchNames, AllCombinationsNamedAsNumbered) {
    const working_folder numbered;
    const working_folder named;
    copy_example(numbered, false);
    copy_example(named, true);
    // Columns 1, 2, 3 and 6 are area, lat, lon and elev in descriptor_header; taken two at a time
    // they give 4 * 3 / 2 = 6 combinations.
    const program_run expected = search(numbered, {"--vsechny", "2", "--deskriptory", "1-3,6", "--nejlepsich", "4"});
    // Names in any order, repeated and mixed with numbers are the same pool.
    const program_run run = search(named, {"--vsechny", "2", "--deskriptory", "elev,lat,1,3,elev", "--nejlepsich", "4"});
    ASSERT_EQ(expected.status, 0);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("hledani deskriptoru, metoda MD: vsechny kombinace 2 z 4 deskriptoru (area lat lon elev), 6 "
                           "kombinaci, 119 cilovych povodi\n"),
              std::string::npos);

    // The ranking: the names of each set after its columns, the parameters named.
    const std::string folder = "output_data/hledani_MD/";
    const std::vector<std::string> ranking = lines_of(numbered.read(folder + "vsechny_2.txt"));
    std::string ranking_named = with_field(ranking[0], 4, "nazvy_deskriptoru");
    // Turns median_p1 into median_X1 and so on for all 24 headings. With six parameters no
    // numbered name is the beginning of another, and a heading that is absent makes replace throw
    // and the test fail.
    for (int p = 1; p <= 6; ++p)
        for (const std::string kind : {"median_", "prumer_", "p90_", "nan_inf_"}) {
            const std::string numbered_name = kind + "p" + std::to_string(p);
            ranking_named.replace(ranking_named.find(numbered_name), numbered_name.size(), kind + parameter_names[p - 1]);
        }
    ranking_named += '\n';
    for (std::size_t l = 1; l < ranking.size(); ++l) {
        // Reading with >> takes just the first four fields; the fifth place, index 4, is where the
        // names go.
        std::istringstream fields(ranking[l]);
        std::string rank, number, first, second;
        fields >> rank >> number >> first >> second;
        // Column 6 is fourth in the pool, hence index 3; columns 1 to 3 lie at their number less
        // one. A row with columns 1 and 6 gets "area elev".
        const auto name_of = [](const std::string& column) { return pool_names[column == "6" ? 3 : std::stoi(column) - 1]; };
        ranking_named += with_field(ranking[l], 4, std::string(name_of(first)) + " " + name_of(second)) + '\n';
    }
    EXPECT_EQ(named.read(folder + "vsechny_2.txt"), ranking_named);

    // The descriptors' weight: a column of names beside the columns.
    const std::vector<std::string> weights = lines_of(numbered.read(folder + "deskriptory_2.txt"));
    std::string weights_named = with_field(weights[0], 1, "nazev") + '\n' + with_field(weights[1], 1, "vse") + '\n';
    for (std::size_t l = 2; l < weights.size(); ++l) weights_named += with_field(weights[l], 1, pool_names[l - 2]) + '\n';
    EXPECT_EQ(named.read(folder + "deskriptory_2.txt"), weights_named);
    // The list for a detailed run keeps the numbers.
    EXPECT_EQ(named.read(folder + "nejlepsi_kombinace_2.txt"), numbered.read(folder + "nejlepsi_kombinace_2.txt"));
    const std::string page = named.read(folder + "vsechny_2.html");
    EXPECT_NE(page.find(">c. 1: area lat<"), std::string::npos);
    EXPECT_NE(page.find(">elev<"), std::string::npos);  // a bar of the descriptors' weight
}

TEST(SearchNames, ForwardSelectionStepsNamed) {
    const working_folder folder;
    copy_example(folder, true);
    const program_run run = search(folder, {"--postupne", "--max", "2", "--deskriptory", "1-3,elev"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The sets of the console lines and of postupne.txt as names.
    EXPECT_NE(run.out.find("postupny vyber z 4 deskriptoru (area lat lon elev), nejvyse 2, 119 cilovych povodi\n"),
              std::string::npos);
    const std::vector<std::string> steps = lines_of(folder.read("output_data/hledani_MD/postupne.txt"));
    // The heading and one line for each of the two steps that --max 2 allows.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].substr(0, steps[0].find("\tpovodi")), "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tnazvy_deskriptoru");
    for (std::size_t s = 1; s < steps.size(); ++s) {
        std::istringstream fields(steps[s]);
        std::string rank;
        // The rank also serves as the size n of the set, because each step adds one descriptor:
        // step 2 is looked up as "krok 2, n=2: ".
        fields >> rank;
        // The step's line names its set as its columns do.
        const std::string line = run.out.substr(run.out.find("krok " + rank + ", n=" + rank + ": "));
        // Cuts out what stands between the first ": " and the two spaces before skore. The text
        // runs on to the end of the output, but find takes the first match, which belongs to this
        // step.
        const std::string named_set = line.substr(line.find(": ") + 2, line.find("  skore") - line.find(": ") - 2);
        EXPECT_NE(steps[s].find("\t" + named_set + "\t"), std::string::npos) << steps[s];
        // None of the four pool names has a digit, so a digit here would mean a column number was
        // printed in place of a name.
        EXPECT_EQ(named_set.find_first_of("0123456789"), std::string::npos) << named_set;
    }
}

TEST(SearchNames, ANameThatIsNoColumnStopsOnceTheTableIsRead) {
    const working_folder named;
    const working_folder numbered;
    copy_example(named, true);
    copy_example(numbered, false);
    // The header has elev, so this also shows that names are matched with their case.
    const program_run unknown = search(named, {"--vsechny", "2", "--deskriptory", "1,Elev"});
    EXPECT_EQ(unknown.status, 1);
    // Comparing from the last "volba" to the end leaves out whatever was printed earlier, yet
    // requires that nothing follows the message.
    EXPECT_EQ(unknown.err.substr(unknown.err.rfind("volba")),
              "volba --deskriptory: deskriptor 'Elev' neni v zahlavi souboru input_data/nenorm_deskriptory_povodi.txt; "
              "zahlavi ma nazvy area, lat, lon, gravelius, perimeter, elev, slope, aspect, forest, grass, wetland, water, "
              "urban, shrubs, crops, snow\n");
    const program_run without_header = search(numbered, {"--vsechny", "2", "--deskriptory", "1,elev"});
    EXPECT_EQ(without_header.status, 1);
    EXPECT_EQ(without_header.err.substr(without_header.err.rfind("volba")),
              "volba --deskriptory: 'elev' neni cislo sloupce a soubor input_data/nenorm_deskriptory_povodi.txt nema "
              "zahlavi s nazvy sloupcu\n");
    EXPECT_FALSE(named.exists("output_data/hledani_MD"));
}

}  // namespace
