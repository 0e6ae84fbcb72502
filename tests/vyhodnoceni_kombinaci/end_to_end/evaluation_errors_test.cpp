// Every error of vyhodnoceni_kombinaci: one line on standard error naming the
// file (and line), nothing on standard output, no report, status 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "end_to_end/fixture.h"
#include "end_to_end/tool_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the evaluation tool against a table of faulty inputs, one parameterised test per row. For
// each row the test body writes a complete example run into its own folder, applies the row's
// change to it, starts the tool with the row's arguments and compares the outcome. Since a row
// states only its difference from the example run, changes to that run can affect many rows. The
// strings above the table must stay defined before it, because its initialisers read them.
struct error_case {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Must not be left empty: calling an empty std::function throws std::bad_function_call.
    std::function<void(const working_folder&)> change;  // turns the example run into the faulty one
    std::vector<std::string> arguments;
    // The complete expected standard error, including the final newline.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// error_case; failures then show the row's name instead of a dump of the object.
void PrintTo(const error_case& c, std::ostream* out) { *out << c.name; }

void put(const working_folder& folder, const std::string& file, const std::string& content) {
    folder.write(file, content);
}

// Deletes a file or a whole folder tree. remove_all reports no error for a path that does not
// exist, so a mistyped path shows up only as a failed expectation later.
void remove(const working_folder& folder, const std::string& file) { fs::remove_all(folder.path(file)); }

// For rows whose fault lies in the arguments alone.
void keep(const working_folder&) {}

const std::string settings = "settings/settings_clus.txt";
const std::string combinations = "settings/kombinace_deskriptoru.txt";
const std::string deviations_1 = deviation_path(1, "MD");
const std::string deviations_5 = deviation_path(5, "MD");
// Being a std::string, it lets the rows append it to a literal with +.
const std::string hint = " (napoveda: vyhodnoceni_kombinaci --help)\n";

const error_case error_cases[] = {
    // Command line.
    {"UnknownOption", keep, {"--metoda", "MD", "--vystup", "x"}, "neznama volba '--vystup'" + hint},
    {"OptionWithoutValue", keep, {"--pracovni-slozka"}, "volba --pracovni-slozka vyzaduje hodnotu" + hint},
    {"UnknownMethod", keep, {"--metoda=KGE"}, "neznama metoda 'KGE': zadejte MD nebo CE\n"},
    {"WorkingFolderMissing", keep, {"--pracovni-slozka", "/nonexistent/run"},
     "pracovni slozka /nonexistent/run neexistuje\n"},

    // Settings.
    {"SettingsMissing", [](auto& f) { remove(f, settings); }, {}, "soubor settings/settings_clus.txt nenalezen\n"},
    {"SettingsCutShort", [](auto& f) { put(f, settings, "1 2.0 1 1.5\n"); }, {},
     "soubor settings/settings_clus.txt: hodnota c. 5 (metoda) chybi nebo neni cele cislo\n"},
    {"MethodWithPoint", [](auto& f) { put(f, settings, "1 2.0 1 1.5 1.0 0.9 0.2 1 0\n"); }, {},
     "soubor settings/settings_clus.txt: hodnota c. 5 (metoda) chybi nebo neni cele cislo\n"},
    {"MethodWithoutScreening", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.2 1 0\n"); }, {},
     "soubor settings/settings_clus.txt: metoda 0 neni 1 (MD) ani 2 (CE); "
     "zvolte ji volbou --metoda MD nebo --metoda CE\n"},

    // Combination list.
    {"CombinationsMissing", [](auto& f) { remove(f, combinations); }, {},
     "soubor settings/kombinace_deskriptoru.txt nenalezen\n"},
    {"CombinationNotWhole", [](auto& f) { put(f, combinations, "1\t2\n\n3 x\n"); }, {},
     "soubor settings/kombinace_deskriptoru.txt, radek 3: 'x' neni cele cislo\n"},
    {"CombinationLonger", [](auto& f) { put(f, combinations, "\n1\t2\n3 4 5\n"); }, {},
     "soubor settings/kombinace_deskriptoru.txt, radek 3: nalezeno 3 cisel, ocekavano 2 jako na radku 2\n"},
    {"CombinationsEmpty", [](auto& f) { put(f, combinations, "\n \t\n"); }, {},
     "soubor settings/kombinace_deskriptoru.txt neobsahuje zadnou kombinaci\n"},

    // Output folders and result files.
    {"OutputFolderMissing", [](auto& f) { remove(f, "output_data"); }, {},
     "slozka output_data nenalezena (spustte nejdrive vyber_donoru)\n"},
    {"CombinationFolderMissing", [](auto& f) { remove(f, "output_data/output_data_3"); }, {},
     "slozka output_data/output_data_3 nenalezena (spustte nejdrive vyber_donoru)\n"},
    {"MoreCombinationsThanFolders", [](auto& f) { put(f, combinations, "1 2\n3 4\n2 4\n1 3\n2 3\n3 1\n"); }, {},
     "slozka output_data/output_data_6 nenalezena (spustte nejdrive vyber_donoru)\n"},
    {"DonorCountsMissing", [](auto& f) { remove(f, donor_count_path(2, "MD")); }, {},
     "soubor output_data/output_data_2/pocet_povodi_MD.txt nenalezen\n"},
    {"DeviationsMissing", [](auto& f) { remove(f, deviation_path(4, "MD")); }, {},
     "soubor output_data/output_data_4/odchylky_pro_vsechna_ungage_povodi_MD.txt nenalezen\n"},
    {"DeviationNotANumber",
     [](auto& f) { put(f, deviation_path(4, "MD"), "1.0000\t10.0000\t20.0000\t\n\n3.0000\t30,0000\tinf\t\n"); }, {},
     "soubor output_data/output_data_4/odchylky_pro_vsechna_ungage_povodi_MD.txt, radek 3: '30,0000' neni cislo\n"},
    {"DeviationIdNotWhole", [](auto& f) { put(f, deviation_path(4, "MD"), "1.2500\t10.0000\t20.0000\t\n"); }, {},
     "soubor output_data/output_data_4/odchylky_pro_vsechna_ungage_povodi_MD.txt, radek 1: "
     "ID povodi '1.2500' neni cele cislo\n"},
    {"ParametersDifferWithinFile",
     [](auto& f) { put(f, deviations_1, "1.0000\t10.0000\t20.0000\t\n2.0000\t10.0000\t\n"); }, {},
     "soubor " + deviations_1 + ", radek 2: nalezeno 1 parametru, ocekavano 2 jako na radku 1 souboru " +
         deviations_1 + "\n"},
    {"ParametersDifferFromFirstFile", [](auto& f) { put(f, deviations_5, "1.0000\t1.0000\t2.0000\t3.0000\t\n"); }, {},
     "soubor " + deviations_5 + ", radek 1: nalezeno 3 parametru, ocekavano 2 jako na radku 1 souboru " +
         deviations_1 + "\n"},
    {"DonorCountNotWhole", [](auto& f) { put(f, donor_count_path(2, "MD"), "1\t 1\n2\t 0\n3\t 1\n4\t 1\n1\t dva\n"); },
     {}, "soubor output_data/output_data_2/pocet_povodi_MD.txt, radek 5: pocet daru 'dva' neni cele nezaporne cislo\n"},

    // The report itself.
    {"ReportNotWritable", [](auto& f) { fs::create_directories(f.path("output_data/vyhodnoceni_MD.txt")); }, {},
     "nelze zapsat soubor output_data/vyhodnoceni_MD.txt\n"},
};

class EvaluationError : public testing::TestWithParam<error_case> {};

TEST_P(EvaluationError, StopsWithItsMessage) {
    const error_case& c = GetParam();
    working_folder folder;
    write_example_run(folder, "MD", 1);
    // Has to follow write_example_run, which supplies the files that the change removes or
    // replaces.
    c.change(folder);

    const evaluation_run run = run_evaluation_tool(folder.root(), c.arguments);
    EXPECT_EQ(run.status, 1);
    // Compares the whole text, so an additional warning would fail the test too.
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
    // Checks the .html and not the .txt, because ReportNotWritable itself puts a folder at the
    // .txt path.
    EXPECT_FALSE(folder.exists("output_data/vyhodnoceni_MD.html"));
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationError, testing::ValuesIn(error_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
