// Every stop of a run: its message, status 1, and nothing printed after it;
// the stops whose fixed line names neither the file nor the folder add a
// second line on the error stream that does (docs/stops.md, "Stops").

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

// A small valid working folder: three catchments with two parameters and
// three descriptors, one combination of two; method 0, so no result file.
const std::string settings_clus = "1 2.0 1 1.5 0 0.9 0.1 1 0\n";
// The IDs 1, 2, 3 are the same as in the descriptor table. A case that wants to get past the
// cross-check of the tables has to keep both lists equal.
const std::string parameters = "1\t0.5\t10\n2\t0.7\t20\n3\t0.9\t30\n";
// Three descriptor columns after the ID set the range that the combination cases test: column 3 is
// the last valid one, while 0 and 4 are refused.
const std::string descriptors = "1\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n";
// The combination size, then the normalisation. The size has to equal the count of numbers on each
// combination line, so a change here alone would make the combination file faulty too.
const std::string settings_deskriptory = "2 1\n";
// Column numbers count from 1 and leave out the ID column, so this line takes the first two
// descriptors.
const std::string combinations = "1\t2\n";

// The console lines of that folder, in order, as the rules of a run give them
// (docs/vyber_donoru.md, "What a run does and prints" and "Stops").
const std::string report =
    "pocitam vsechna povodi\n"
    "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
    "X-nasobek: 1.50\t mezni vzdalenost: 0.100000\t mezni CE: 0.900\n"
    "typ pouzite metriky: 1\n"
    "reseni dle Minkowskeho metriky\n";
// Kept apart from the descriptor lines because a fault in the descriptor file shows only after
// these two lines are out: such a case expects report + parameter_lines + message.
const std::string parameter_lines =
    "pocet povodi v souboru parametry_modelu.txt: 3\n"
    "pocet parametru modelu: 2\n";
const std::string descriptor_lines =
    "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 3\n"
    "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 3\n";
// What stands between the settings report and any stop that comes after both tables have been
// read, such as the error-log gate or the descriptor settings.
const std::string tables = parameter_lines + descriptor_lines;
// Holds for size 2 only. The case with size 0 spells out its own line with n=0, since the size is
// printed before it is checked.
const std::string size_line = "testovane n-tice deskriptoru, kde n=2\n";

// One way to spoil the valid folder and the full console that must follow. Since the console is
// compared as a whole, a case also fixes how far the run gets before it stops.
struct stop_case {
    const char* name;
    std::function<void(const working_folder&)> change;  // turns the valid folder into the faulty one
    std::string console;                                 // everything the run prints
};

// Replaces the whole file, so a case that spoils one line has to repeat the valid lines around it.
void put(const working_folder& folder, const std::string& file, const std::string& content) {
    folder.write(file, content);
}

// std::filesystem::remove returns false for a file that is not there and does not throw. A
// mistyped path would leave the folder valid, and the case would fail at the comparison of the
// console, not here.
void remove(const working_folder& folder, const std::string& file) { std::filesystem::remove(folder.path(file)); }

// These paths are relative to the working folder, whereas the messages on the console mostly give
// the bare file name. The expected texts therefore spell the names out and are not built from
// these constants.
const std::string settings = "settings/settings_clus.txt";
const std::string parameter_file = "input_data/parametry_modelu.txt";
const std::string descriptor_file = "input_data/nenorm_deskriptory_povodi.txt";
const std::string size_file = "settings/settings_deskriptory.txt";
const std::string combination_file = "settings/kombinace_deskriptoru.txt";

// The cases follow the order in which a run meets its inputs, and the expected console grows with
// it: report, parameter_lines, descriptor_lines, size_line. Line numbers in the messages count
// blank lines, so the short line after an empty one in ParameterLineShort is radek 3. ScopeUnknown
// lacks the first line of report, and TargetCountAboveCatchments replaces it, because that line
// depends on the scope. The table is built from the strings above during start-up in order of
// definition, so it has to stay below them.
const stop_case stop_cases[] = {
    // Run settings.
    {"SettingsMissing", [](auto& f) { remove(f, settings); }, "file settings_clus.txt not found\n"},
    {"SettingsEightValues", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.1 1\n"); },
     "soubor settings_clus.txt: hodnota c. 9 chybi nebo neni platna\n"},
    {"SettingsWordForReal", [](auto& f) { put(f, settings, "1 dva 1 1.5 0 0.9 0.1 1 0\n"); },
     "soubor settings_clus.txt: hodnota c. 2 'dva' neni cislo\n"},
    {"SettingsIntegerWithPoint", [](auto& f) { put(f, settings, "1.0 2.0 1 1.5 0 0.9 0.1 1 0\n"); },
     "soubor settings_clus.txt: hodnota c. 1 '1.0' neni cele cislo\n"},
    {"SettingsIntegerWithExponent", [](auto& f) { put(f, settings, "1 2.0 1 1.5 1e0 0.9 0.1 1 0\n"); },
     "soubor settings_clus.txt: hodnota c. 5 '1e0' neni cele cislo\n"},
    {"SettingsIntegerOutOfRange", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.1 2 2147483648\n"); },
     "soubor settings_clus.txt: hodnota c. 9 '2147483648' neni cele cislo\n"},
    {"SettingsDecimalComma", [](auto& f) { put(f, settings, "1 2,0 1 1.5 0 0.9 0.1 1 0\n"); },
     "soubor settings_clus.txt: hodnota c. 2 '2,0' neni cislo (desetinnym oddelovacem je tecka)\n"},
    {"MetricUnknown", [](auto& f) { put(f, settings, "6 2.0 1 1.5 0 0.9 0.1 1 0\n"); },
     "pocitam vsechna povodi\n"
     "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
     "X-nasobek: 1.50\t mezni vzdalenost: 0.100000\t mezni CE: 0.900\n"
     "typ pouzite metriky: 6\n"
     "nepodporovany typ metriky: 6\n"},
    {"RootModeUnknown", [](auto& f) { put(f, settings, "1 2.0 3 1.5 0 0.9 0.1 1 0\n"); },
     "pocitam vsechna povodi\n"
     "typ metriky: 2\t odmocneni ve vypoctu: 3\n"
     "X-nasobek: 1.50\t mezni vzdalenost: 0.100000\t mezni CE: 0.900\n"
     "typ pouzite metriky: 1\n"
     "reseni dle Minkowskeho metriky\n"
     "nepodporovany zpusob odmocneni: 3\n"},
    {"ScopeUnknown", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.1 3 0\n"); },
     "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
     "X-nasobek: 1.50\t mezni vzdalenost: 0.100000\t mezni CE: 0.900\n"
     "typ pouzite metriky: 1\n"
     "reseni dle Minkowskeho metriky\n"
     "nepodporovany rozsah vypoctu: 3\n"},
    // Catchment tables.
    {"ParametersMissing", [](auto& f) { remove(f, parameter_file); }, report + "file parametry_modelu.txt not found\n"},
    {"DescriptorsMissing", [](auto& f) { remove(f, descriptor_file); },
     report + parameter_lines + "file nenorm_deskriptory_povodi.txt not found\n"},
    {"ParametersOnlyBlankLines", [](auto& f) { put(f, parameter_file, "\n \t\n\n"); },
     report + "soubor parametry_modelu.txt neobsahuje zadna data\n"},
    {"DescriptorsEmpty", [](auto& f) { put(f, descriptor_file, ""); },
     report + parameter_lines + "soubor nenorm_deskriptory_povodi.txt neobsahuje zadna data\n"},
    {"ParameterLineShort", [](auto& f) { put(f, parameter_file, "1\t0.5\t10\n\n2\t0.7\n3\t0.9\t30\n"); },
     report + "soubor parametry_modelu.txt, radek 3: ocekavano 3 hodnot, nalezeno 2\n"},
    {"ParameterFirstLineAlone", [](auto& f) { put(f, parameter_file, "1\n2\t0.7\t20\n"); },
     report + "soubor parametry_modelu.txt, radek 1: ocekavano 2 hodnot, nalezeno 1\n"},
    {"ParametersCommaSeparated", [](auto& f) { put(f, parameter_file, "1,0.5,10\n2,0.7,20\n3,0.9,30\n"); },
     report + "soubor parametry_modelu.txt, radek 1: ocekavano 2 hodnot, nalezeno 1 (hodnoty se oddeluji tabulatory "
              "nebo mezerami, ne carkami)\n"},
    {"ParameterFirstLineExtraColumn", [](auto& f) { put(f, parameter_file, "1\t0.5\t10\t99\n2\t0.7\t20\n3\t0.9\t30\n"); },
     report + "soubor parametry_modelu.txt, radek 1: ocekavano 3 hodnot jako na vetsine radku, nalezeno 4\n"},
    {"DescriptorDecimalComma", [](auto& f) { put(f, descriptor_file, "1\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1,5\t2.0\n"); },
     report + parameter_lines + "soubor nenorm_deskriptory_povodi.txt, radek 3: '1,5' neni cislo (desetinnym oddelovacem je tecka)\n"},
    {"FieldCountBeforeFields", [](auto& f) { put(f, parameter_file, "1\t0.5\t10\n2\tx\n"); },
     report + "soubor parametry_modelu.txt, radek 2: ocekavano 3 hodnot, nalezeno 2\n"},
    {"FieldsLeftToRight", [](auto& f) { put(f, parameter_file, "1\t0.5\t10\n2\tx\ty\n"); },
     report + "soubor parametry_modelu.txt, radek 2: 'x' neni cislo\n"},
    {"IdNotWhole", [](auto& f) { put(f, parameter_file, "1\t0.5\t10\n12.4\t0.7\t20\n3\t0.9\t30\n"); },
     report + "soubor parametry_modelu.txt, radek 2: ID povodi '12.4' neni cele cislo\n"},
    {"IdNotFinite", [](auto& f) { put(f, descriptor_file, "1\t1.0\t2.0\t3.0\ninf\t2.0\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n"); },
     report + parameter_lines + "soubor nenorm_deskriptory_povodi.txt, radek 2: ID povodi 'inf' neni cele cislo\n"},
    {"IdNotANumber", [](auto& f) { put(f, parameter_file, "A1\t0.5\t10\n"); },
     report + "soubor parametry_modelu.txt, radek 1: 'A1' neni cislo (ID povodi musi byt cele cislo)\n"},
    // Cross-check and the error-log gate.
    {"ErrorLogLeftByEarlierRun", [](auto& f) { put(f, "errors/chybove_hlaseni.txt", ""); },
     report + tables + "chybove hlaseni\n"},
    {"ErrorLogCannotBeWritten",
     [](auto& f) {
         // Whatever is at errors has to go first, because a plain file cannot be written where a
         // folder of the same name stands.
         std::filesystem::remove_all(f.path("errors"));
         // With a file in place of the folder, no path below errors/ can be opened. This does not
         // depend on permissions, so it also works for a user who may write everywhere.
         put(f, "errors", "a plain file where the folder belongs\n");
         // The run needs something to log: catchment 4 is only in the parameter table and 3 only
         // in the descriptor table, so the cross-check finds a disagreement and tries to write the
         // error log.
         put(f, parameter_file, "1\t0.5\t10\n2\t0.7\t20\n4\t0.9\t30\n");
     },
     report + tables + "nelze zapsat soubor errors/chybove_hlaseni.txt\n"},
    {"TargetCountAboveCatchments", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.1 2 4\n"); },
     "pocitam pouze 4 povodi\n" + report.substr(report.find('\n') + 1) + tables +
         "pocet pocitanych povodi 4 je vetsi nez pocet povodi 3\n"},
    // Descriptor settings and combinations.
    {"DescriptorSettingsMissing", [](auto& f) { remove(f, size_file); },
     report + tables + "file settings_deskriptory.txt not found\n"},
    {"DescriptorSettingsOneValue", [](auto& f) { put(f, size_file, "2\n"); },
     report + tables + "soubor settings_deskriptory.txt: hodnota c. 2 chybi nebo neni platna\n"},
    {"DescriptorSettingsNotWhole", [](auto& f) { put(f, size_file, "2.5 1\n"); },
     report + tables + "soubor settings_deskriptory.txt: hodnota c. 1 '2.5' neni cele cislo\n"},
    {"CombinationSizeZero", [](auto& f) { put(f, size_file, "0 1\n"); },
     report + tables + "testovane n-tice deskriptoru, kde n=0\nvelikost n-tice musi byt alespon 1: 0\n"},
    {"NormalisationUnknown", [](auto& f) { put(f, size_file, "2 7\n"); },
     report + tables + size_line + "nepodporovany zpusob normalizace: 7\n"},
    {"CombinationsMissing", [](auto& f) { remove(f, combination_file); },
     report + tables + size_line + "file kombinace_deskriptoru.txt not found\n"},
    {"CombinationNotWhole", [](auto& f) { put(f, combination_file, "1\t2\n\n1\t2.5\t9\n"); },
     report + tables + size_line + "soubor kombinace_deskriptoru.txt, radek 3: '2.5' neni cele cislo\n"},
    {"CombinationTooLong", [](auto& f) { put(f, combination_file, "1\t2\n2 3 1\n"); },
     report + tables + size_line + "soubor kombinace_deskriptoru.txt, radek 2: ocekavano 2 cisel, nalezeno 3\n"},
    {"CombinationColumnAboveDescriptors", [](auto& f) { put(f, combination_file, "1\t4\n"); },
     report + tables + size_line + "soubor kombinace_deskriptoru.txt, radek 1: deskriptor 4 neexistuje (1 az 3)\n"},
    {"CombinationColumnZero", [](auto& f) { put(f, combination_file, "0\t1\n"); },
     report + tables + size_line + "soubor kombinace_deskriptoru.txt, radek 1: deskriptor 0 neexistuje (1 az 3)\n"},
    // Output.
    {"OutputFolderCannotBeMade", [](auto& f) { put(f, "output_data", "a plain file\n"); },
     report + tables + size_line + "prave pocitam kombinaci deskriptoru: \n1\t2\t\n" +
         "nelze vytvorit slozku output_data/output_data_1\n"},
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as stop_case. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const stop_case& c, std::ostream* out) { *out << c.name; }

// Carries only the parameter. Each case makes its own working folder inside the test body, so no
// case sees files left by another.
class Stop : public testing::TestWithParam<stop_case> {};

TEST_P(Stop, PrintsItsMessageLastAndEndsWithStatusOne) {
    const working_folder folder;
    // The valid folder has to be written before the change is applied; the other way round, these
    // writes would undo the fault.
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    GetParam().change(folder);
    const run_result result = run_tool(folder);
    // Full equality proves both halves of the rule: the message is there and nothing follows it.
    // The second line that some stops add on the error stream is not part of this console;
    // StopHint checks it.
    EXPECT_EQ(result.console, GetParam().console);
    EXPECT_EQ(result.status, 1);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique within its table. GoogleTest refuses names with spaces or repeats.
INSTANTIATE_TEST_SUITE_P(EveryStop, Stop, testing::ValuesIn(stop_cases),
                         [](const testing::TestParamInfo<stop_case>& param_info) { return param_info.param.name; });

// The counterpart of stop_case for the error stream. Several names and changes occur in both
// tables, one checking the fixed console line and the other the hint that goes with it.
struct hint_case {
    const char* name;
    std::function<void(const working_folder&)> change;
    std::string hint;  // the whole error stream; "<folder>" stands for the working folder
};

// A second overload is needed because the two case types are unrelated; it does for hint_case what
// the one above does for stop_case.
void PrintTo(const hint_case& c, std::ostream* out) { *out << c.name; }

// Both endings start with a space because they are appended to "opravte hodnotu c. N (...)". N
// counts the values of the file from 1: in "1 2.0 3 1.5 ..." the faulty root mode 3 is value 3.
const std::string settings_hint = " v souboru settings/settings_clus.txt\n";
const std::string size_hint = " v souboru settings/settings_deskriptory.txt\n";

// TablesDisagree and ErrorLogLeftByEarlierRun both end with an error log in the folder, but ask
// for different remedies. In the first, the IDs 1, 2, 4 face 1, 2, 3 and the tables need
// correcting; in the second, the tables agree and only the old log has to go. An empty hint means
// that the error stream must stay empty.
const hint_case hint_cases[] = {
    {"SettingsMissing", [](auto& f) { remove(f, settings); },
     "chybi soubor settings/settings_clus.txt v pracovni slozce <folder>\n"},
    {"NoSettingsFolder", [](auto& f) { std::filesystem::remove_all(f.path("settings")); },
     "slozka <folder> neni pracovni slozka, chybi v ni slozka settings/; pracovni slozka obsahuje settings/ "
     "(settings_clus.txt, settings_deskriptory.txt, kombinace_deskriptoru.txt), input_data/ (parametry_modelu.txt, "
     "nenorm_deskriptory_povodi.txt), errors/ a output_data/: spustte program v ni, nebo ji zadejte volbou "
     "--pracovni-slozka SLOZKA\n"},
    {"DescriptorsMissing", [](auto& f) { remove(f, descriptor_file); },
     "chybi soubor input_data/nenorm_deskriptory_povodi.txt v pracovni slozce <folder>\n"},
    {"CombinationsMissing", [](auto& f) { remove(f, combination_file); },
     "chybi soubor settings/kombinace_deskriptoru.txt v pracovni slozce <folder>\n"},
    {"TablesDisagree", [](auto& f) { put(f, parameter_file, "1\t0.5\t10\n2\t0.7\t20\n4\t0.9\t30\n"); },
     "soubor errors/chybove_hlaseni.txt vypisuje povodi, ktera chybi v jedne z tabulek nebo jsou v ni vicekrat: "
     "prectete jej, opravte podle nej tabulky v input_data/ a soubor smazte\n"},
    {"ErrorLogLeftByEarlierRun", [](auto& f) { put(f, "errors/chybove_hlaseni.txt", "toto povodi chybi ...\n"); },
     "soubor errors/chybove_hlaseni.txt zbyl z drivejsiho behu (tabulky tohoto behu se shoduji): prectete jej a "
     "smazte\n"},
    {"MetricUnknown", [](auto& f) { put(f, settings, "6 2.0 1 1.5 0 0.9 0.1 1 0\n"); },
     "opravte hodnotu c. 1 (typ metriky)" + settings_hint},
    {"RootModeUnknown", [](auto& f) { put(f, settings, "1 2.0 3 1.5 0 0.9 0.1 1 0\n"); },
     "opravte hodnotu c. 3 (zpusob odmocneni, 1 nebo 2)" + settings_hint},
    {"ScopeUnknown", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.1 3 0\n"); },
     "opravte hodnotu c. 8 (rozsah vypoctu, 1 nebo 2)" + settings_hint},
    {"TargetCountAboveCatchments", [](auto& f) { put(f, settings, "1 2.0 1 1.5 0 0.9 0.1 2 4\n"); },
     "opravte hodnotu c. 9 (pocet pocitanych povodi)" + settings_hint},
    {"CombinationSizeZero", [](auto& f) { put(f, size_file, "0 1\n"); }, "opravte hodnotu c. 1 (velikost n-tice)" + size_hint},
    {"NormalisationUnknown", [](auto& f) { put(f, size_file, "2 7\n"); },
     "opravte hodnotu c. 2 (zpusob normalizace)" + size_hint},
    // A stop whose line names its file has no second line.
    {"DescriptorDecimalComma",
     [](auto& f) { put(f, descriptor_file, "1\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1,5\t2.0\n"); }, ""},
};

// A separate suite from Stop, which is why the same case names can be used again without clashing.
class StopHint : public testing::TestWithParam<hint_case> {};

// Starts the program with the working folder as its current folder and no arguments, then looks at
// the error stream alone, which run_program returns apart from the standard output.
TEST_P(StopHint, NamesTheFileOrFolderOnTheErrorStream) {
    const working_folder folder;
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    GetParam().change(folder);
    const program_run run = run_program(VYBER_DONORU_EXE, folder.root(), {});
    std::string hint = GetParam().hint;
    // The folder's path is known only once the test runs, so the table holds a mark of 8
    // characters that is replaced here. Only the first mark is replaced, which is enough as no
    // hint holds more than one. The path is made canonical because the hint is expected to name
    // the folder with symbolic links resolved, and that works only while the folder exists.
    if (const std::size_t at = hint.find("<folder>"); at != std::string::npos)
        hint.replace(at, 8, std::filesystem::canonical(folder.root()).string());
    // Compares the whole stream, so an extra line fails as well as a missing one.
    EXPECT_EQ(run.err, hint);
    EXPECT_EQ(run.status, 1);
}

// Instantiated from its own table; a stop added to stop_cases is not checked for a hint until it
// also gets an entry in hint_cases.
INSTANTIATE_TEST_SUITE_P(FixedStops, StopHint, testing::ValuesIn(hint_cases),
                         [](const testing::TestParamInfo<hint_case>& param_info) { return param_info.param.name; });

// The control for the tables above: the unchanged folder runs to its end, so a stop seen there is
// due to the change its case makes.
TEST(Run, ValidSmallFolderEndsWithStatusZeroAndMethodZeroWritesNoResultFile) {
    const working_folder folder;
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    const run_result result = run_tool(folder);
    EXPECT_EQ(result.status, 0);
    // Only the beginning is compared, up to the line of the one combination; what the run prints
    // after it is left open here. The console is added to the message because a failed EXPECT_TRUE
    // would not show it.
    EXPECT_TRUE(result.console.starts_with(report + tables + size_line + "prave pocitam kombinaci deskriptoru: \n1\t2\t\n"))
        << result.console;
    // The list is empty although output_data_1 exists, as the next check shows, so it counts files
    // and not folders. Together the two checks say that method 0 still creates the combination's
    // folder but leaves it without a file.
    EXPECT_TRUE(folder.list("output_data").empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("output_data/output_data_1")));
}

}  // namespace
