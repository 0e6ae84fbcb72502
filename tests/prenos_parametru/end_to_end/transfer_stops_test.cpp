// Every stop of prenos_parametru: one line on standard error (and the second
// line of a fixed working-folder stop), without a pause, status 1; standard
// output holds what the run printed before it, and no transfer folder is
// made. The working-folder stops are vyber_donoru's (docs/stops.md, "Stops"); the
// others are listed in docs/prenos_parametru.md, part "Stops".

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "end_to_end/transfer_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace transfer_fixture;

// One row of the stop table. The test writes a complete set of inputs, lets change spoil them,
// runs the tool with arguments and compares both output streams with message and out to the byte.
struct stop_case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Runs after the inputs are written. The folder is passed as const, so the generic lambdas in
    // the table deduce auto as a const type and can call only const members.
    std::function<void(const working_folder&)> change;  // turns the MD fixture into the faulty one
    std::vector<std::string> arguments;
    // Compared with the whole of standard error, so it needs the closing newline and, for a
    // two-line stop, both lines. Only the first "<folder>" is replaced.
    std::string message;  // "<folder>" stands for the working folder
    // Empty when the tool must stop before it prints anything, as for a wrong option or a settings
    // file that is not there.
    std::string out;      // standard output before the stop
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Without it a failing case would be shown as a dump of the object's bytes instead of its name.
void PrintTo(const stop_case& c, std::ostream* out) { *out << c.name; }

// The first `count` lines a transfer of the MD fixture with --kombinace 2 prints.
std::string first_lines(int count) {
    // The text is that of an unspoilt run. A case whose change alters one of these lines has to
    // spell its output out, as MetricUnsupported does for metric 7. The CE case can still use the
    // first ten lines, because the method does not show in them.
    const std::string console = shared_console + combination_console;
    std::size_t end = 0;
    // Each step moves end just past the next newline: for "a\nbb\nc\n" and a count of 2 it goes 0,
    // 2, 5, which gives "a\nbb\n". The count must not exceed the number of lines in console: find
    // would then return npos, npos + 1 is 0, and the search would begin again at the top.
    for (int i = 0; i < count; ++i) end = console.find('\n', end) + 1;
    return console.substr(0, end);
}

// Used both to add a file and to spoil one the fixture has already written, so the cases count on
// write replacing the earlier content.
void put(const working_folder& folder, const std::string& file, const std::string& content) {
    folder.write(file, content);
}
// The filesystem call returns false, without throwing, when the file does not exist. A misspelt
// path in a case therefore shows up only later, as output that differs from the expected stop.
void remove(const working_folder& folder, const std::string& file) { fs::remove(folder.path(file)); }
void keep(const working_folder&) {}

// Ends the messages about the form of the command line. Stops that depend on the folder's content,
// such as a combination number beyond the list, come without it even when they name an option.
const std::string hint = " (napoveda: prenos_parametru --help)\n";
// Start of the messages about the content of the ungauged table, which name the file without its
// folder. The message for an absent table gives the path with input_data/ and so does not use
// this.
const std::string table = "soubor nenorm_deskriptory_nepozorovanych_povodi.txt";
// The ranking read under the MD settings. The name follows the method, so under the CE settings
// the tool looks for vyhodnoceni_CE.txt instead.
const std::string evaluation = "output_data/vyhodnoceni_MD.txt";
// Eight tab-separated columns, and a data line must have as many values: "1\t2\t2\t3\t1" has five
// and is refused. The rows in the cases read as rank 1, combination 2, descriptors 2 3 1, then the
// two counts and the score.
const std::string ranking_header =
    "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tdeskriptor_3\tpovodi\tbez_daru\tskore\n";
// Shared ending of the two stops where the ranking no longer fits the combination list: the same
// number with other descriptors (1 2 3 against 2 3 1), or number 3 in a list of two.
const std::string go_on =
    "; seznam se od vyhodnoceni zmenil, spustte znovu vyber_donoru a vyhodnoceni_kombinaci, nebo zvolte kombinaci "
    "volbou --kombinace K\n";
// Naming the combination keeps the evaluation out of the run, so these cases reach the later
// tables although the fixture writes no ranking.
const std::vector<std::string> combination_2{"--kombinace", "2"};
// With no option the tool must take the combination from the evaluation. These runs stop after ten
// lines, one fewer than runs that get as far as a known combination.
const std::vector<std::string> from_evaluation{};
// The interval switch stands last, so no argument follows that could be taken as its value. The
// switch is needed because the bounds file is read only with it.
const std::vector<std::string> with_interval{"--kombinace", "2", "--interval"};
const std::string bounds = "settings/meze_parametru.txt";

// The cases follow the order in which the tool reads its input, and the count given to first_lines
// shows how far a run got: 5 lines after the clustering settings, 10 after the combination list,
// 11 once the combination is known, 13 after both descriptor tables. A new console line shifts the
// counts of all later stops. The strings used here must stay defined above the array, since
// objects in one source file are initialised in order of definition.
const stop_case stop_cases[] = {
    // The command line, read before anything else.
    {"UnknownOption", keep, {"--kombinace", "2", "--vystup", "x"}, "neznama volba '--vystup'" + hint, ""},
    {"CombinationWithoutValue", keep, {"--kombinace"}, "volba --kombinace vyzaduje hodnotu" + hint, ""},
    {"CombinationZero", keep, {"--kombinace", "0"}, "volba --kombinace: '0' neni cele cislo od 1" + hint, ""},
    {"CombinationNotWhole", keep, {"--kombinace=1.5"}, "volba --kombinace: '1.5' neni cele cislo od 1" + hint, ""},
    {"SwitchWithValue", keep, {"--nahradni-darci=ano"}, "volba --nahradni-darci nema hodnotu" + hint, ""},
    {"IntervalOne", keep, {"--kombinace", "2", "--interval", "1"},
     "volba --interval: '1' neni cislo vetsi nez 0 a mensi nez 1" + hint, ""},
    {"IntervalWithComma", keep, {"--interval=0,9"}, "volba --interval: '0,9' neni cislo vetsi nez 0 a mensi nez 1" + hint, ""},
    // The next argument is the interval's value unless it begins with "--".
    {"IntervalNegative", keep, {"--interval", "-0.5"},
     "volba --interval: '-0.5' neni cislo vetsi nez 0 a mensi nez 1" + hint, ""},
    {"StrayArgument", keep, {"2"}, "nadbytecny argument '2'" + hint, ""},
    {"WorkingFolderMissing",
     keep,
     {"--pracovni-slozka", "/nonexistent/run"},
     "pracovni slozka /nonexistent/run neexistuje\n",
     ""},

    // The working folder as vyber_donoru takes it in, with its messages.
    {"SettingsMissing", [](auto& f) { remove(f, "settings/settings_clus.txt"); }, combination_2,
     "file settings_clus.txt not found\nchybi soubor settings/settings_clus.txt v pracovni slozce <folder>\n", ""},
    {"MetricUnsupported", [](auto& f) { put(f, "settings/settings_clus.txt", "7 2.0 1 2.0 1 0.9 0.3 1 0\n"); },
     combination_2,
     "nepodporovany typ metriky: 7\nopravte hodnotu c. 1 (typ metriky) v souboru settings/settings_clus.txt\n",
     "pocitam vsechna povodi\ntyp metriky: 2\t odmocneni ve vypoctu: 1\n"
     "X-nasobek: 2.00\t mezni vzdalenost: 0.300000\t mezni CE: 0.900\ntyp pouzite metriky: 7\n"},
    {"MethodWithoutScreening", [](auto& f) { put(f, "settings/settings_clus.txt", "1 2.0 1 2.0 0 0.9 0.3 1 0\n"); },
     combination_2,
     "soubor settings_clus.txt: metoda 0 neni 1 (MD) ani 2 (CE); bez vyberu darcu nelze parametry prenest\n",
     first_lines(5)},
    {"ParametersMissing", [](auto& f) { remove(f, "input_data/parametry_modelu.txt"); }, combination_2,
     "file parametry_modelu.txt not found\nchybi soubor input_data/parametry_modelu.txt v pracovni slozce <folder>\n",
     first_lines(5)},
    {"GaugedTablesDisagree",
     [](auto& f) {
         // Four well-formed rows of an id and three descriptors, fewer than the parameter table
         // has. The fault is thus only the disagreement between the tables, and the tool still
         // prints both counts (4 and 3) before it stops.
         put(f, "input_data/nenorm_deskriptory_povodi.txt", "1\t2.5\t2\t1\n2\t0\t3\t1\n3\t0\t2\t0\n4\t10\t4\t2\n");
     },
     combination_2,
     "chybove hlaseni\nsoubor errors/chybove_hlaseni.txt vypisuje povodi, ktera chybi v jedne z tabulek nebo jsou v ni "
     "vicekrat: prectete jej, opravte podle nej tabulky v input_data/ a soubor smazte\n",
     first_lines(7) + "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 4\n"
                      "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 3\n"
                      "pocet radku souboru parametry_modelu.txt > pocet radku souboru nenorm_deskriptory_povodi.txt\n"},
    {"DescriptorSettingsMissing", [](auto& f) { remove(f, "settings/settings_deskriptory.txt"); }, combination_2,
     "file settings_deskriptory.txt not found\n"
     "chybi soubor settings/settings_deskriptory.txt v pracovni slozce <folder>\n",
     first_lines(9)},
    {"CombinationColumnMissing", [](auto& f) { put(f, "settings/kombinace_deskriptoru.txt", "1 2 3\n2 3 4\n"); },
     combination_2, "soubor kombinace_deskriptoru.txt, radek 2: deskriptor 4 neexistuje (1 az 3)\n", first_lines(10)},
    {"CombinationBeyondList",
     keep,
     {"--kombinace", "3"},
     "volba --kombinace 3: soubor kombinace_deskriptoru.txt obsahuje 2 kombinaci\n",
     first_lines(10)},

    // The ungauged table, read after the combination is known.
    {"UngaugedMissing", [](auto& f) { remove(f, ungauged_path); }, combination_2,
     "soubor input_data/nenorm_deskriptory_nepozorovanych_povodi.txt nenalezen: do nej patri nenormovane "
     "deskriptory nepozorovanych povodi, kterym se maji prenest parametry\n",
     first_lines(11)},
    {"UngaugedEmpty", [](auto& f) { put(f, ungauged_path, "\n \t\n"); }, combination_2,
     table + " neobsahuje zadna data\n", first_lines(11)},
    {"UngaugedNotANumber", [](auto& f) { put(f, ungauged_path, "30\t0\t2\t1\n7\t0\t5,0\t0\n"); }, combination_2,
     table + ", radek 2: '5,0' neni cislo (desetinnym oddelovacem je tecka)\n", first_lines(11)},
    {"UngaugedFewerDescriptors", [](auto& f) { put(f, ungauged_path, "\n30\t0\t2\n7\t0\t5\n"); }, combination_2,
     table + ", radek 2: ocekavano 3 deskriptoru jako v souboru nenorm_deskriptory_povodi.txt, nalezeno 2\n",
     first_lines(11)},
    {"UngaugedIdGauged", [](auto& f) { put(f, ungauged_path, "30\t0\t2\t1\n\n4\t10\t4\t2\n"); }, combination_2,
     table + ", radek 3: povodi 4 je i mezi pozorovanymi povodimi (nenorm_deskriptory_povodi.txt); bylo by samo "
             "sobe darcem\n",
     first_lines(11)},
    {"UngaugedIdRepeated", [](auto& f) { put(f, ungauged_path, "30\t0\t2\t1\n7\t0\t5\t0\n30.0\t1\t1\t1\n"); },
     combination_2, table + ", radek 3: povodi 30.0 je v souboru uz na radku 1; jeho vysledky by se prepsaly\n",
     first_lines(11)},
    // --souradnice: the option's form first, its columns once both tables are read.
    {"CoordinatesNotTwoColumns", keep, {"--kombinace", "2", "--souradnice", "1"},
     "volba --souradnice: '1' nejsou dva sloupce deskriptoru SIRKA,DELKA" + hint, ""},
    {"CoordinateColumnBeyondTheTables", keep, {"--kombinace", "2", "--souradnice", "1,4"},
     "volba --souradnice: deskriptor 4 neexistuje v souboru input_data/nenorm_deskriptory_povodi.txt (1 az 3)\n",
     first_lines(13)},
    {"CoordinateNameNotInTheHeader", keep, {"--kombinace", "2", "--souradnice", "lat,1"},
     "volba --souradnice: 'lat' neni cislo sloupce a soubor input_data/nenorm_deskriptory_povodi.txt nema zahlavi "
     "s nazvy sloupcu\n",
     first_lines(13)},

    // The evaluation, without --kombinace.
    {"EvaluationMissing", keep, from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt nenalezen: zvolte kombinaci volbou --kombinace K, nebo nejdrive spustte "
     "vyhodnoceni_kombinaci\n",
     first_lines(10)},
    {"EvaluationOfTheOtherMethod",
     [](auto& f) {
         // Switches the method to CE, while the ranking written next belongs to MD.
         put(f, "settings/settings_clus.txt", ce_settings);
         // This ranking would be usable under MD: combination 2 is first, has a score and matches
         // the list. The stop therefore shows that the tool does not fall back on the other
         // method's evaluation.
         put(f, evaluation, ranking_header + "1\t2\t2\t3\t1\t5\t0\t12.5\n");
     },
     from_evaluation,
     "soubor output_data/vyhodnoceni_CE.txt nenalezen: zvolte kombinaci volbou --kombinace K, nebo nejdrive spustte "
     "vyhodnoceni_kombinaci\n",
     first_lines(10)},
    {"EvaluationWithoutScore", [](auto& f) { put(f, evaluation, ranking_header + "1\t2\t2\t3\t1\t0\t0\tnan\n"); },
     from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt: nejlepe hodnocena kombinace 2 nema skore; zvolte kombinaci volbou "
     "--kombinace K\n",
     first_lines(10)},
    {"EvaluationOfAnotherList", [](auto& f) { put(f, evaluation, ranking_header + "1\t2\t1\t2\t3\t5\t0\t12.5\n"); },
     from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt: kombinace 2 ma deskriptory 1 2 3, v souboru kombinace_deskriptoru.txt "
     "ma 2 3 1" +
         go_on,
     first_lines(10)},
    {"EvaluationOfALongerList", [](auto& f) { put(f, evaluation, ranking_header + "1\t3\t2\t3\t1\t5\t0\t12.5\n"); },
     from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt: kombinace 3 ma deskriptory 2 3 1, v souboru kombinace_deskriptoru.txt "
     "neni" +
         go_on,
     first_lines(10)},
    {"EvaluationWithoutScoreColumn", [](auto& f) { put(f, evaluation, "poradi\tkombinace\tdeskriptor_1\n1\t2\t2\n"); },
     from_evaluation, "soubor output_data/vyhodnoceni_MD.txt, radek 1: v zahlavi chybi sloupec skore\n",
     first_lines(10)},
    {"EvaluationCombinationNotWhole",
     [](auto& f) { put(f, evaluation, "\n" + ranking_header + "1\tdva\t2\t3\t1\t5\t0\t12.5\n"); }, from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt, radek 3: 'dva' neni cele cislo\n", first_lines(10)},
    {"EvaluationLineCutShort", [](auto& f) { put(f, evaluation, ranking_header + "1\t2\t2\t3\t1\n"); }, from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt, radek 2: ocekavano 8 hodnot jako v zahlavi, nalezeno 5\n",
     first_lines(10)},
    {"EvaluationEmpty", [](auto& f) { put(f, evaluation, ranking_header); }, from_evaluation,
     "soubor output_data/vyhodnoceni_MD.txt neobsahuje zadnou kombinaci\n", first_lines(10)},
    {"EvaluationWithoutRankOne", [](auto& f) { put(f, evaluation, ranking_header + "2\t2\t2\t3\t1\t5\t0\t12.5\n"); },
     from_evaluation, "soubor output_data/vyhodnoceni_MD.txt neobsahuje kombinaci s poradim 1\n", first_lines(10)},
    // settings/meze_parametru.txt, read with --interval after every table
    // (the fixture's parameter table names no columns, so a column number).
    {"BoundsLineShort", [](auto& f) { put(f, bounds, "1 0 1000\n\n2 0\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 3: ocekavany 3 hodnoty (parametr, dolni mez, horni mez), nalezeno 2\n",
     first_lines(13)},
    {"BoundsParameterUnknown", [](auto& f) { put(f, bounds, "X1 0 1000\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 1: parametr 'X1' neni nazev sloupce souboru parametry_modelu.txt ani cislo "
     "sloupce 1 az 2\n",
     first_lines(13)},
    {"BoundsColumnBeyond", [](auto& f) { put(f, bounds, "3 0 1000\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 1: parametr '3' neni nazev sloupce souboru parametry_modelu.txt ani cislo "
     "sloupce 1 az 2\n",
     first_lines(13)},
    {"BoundsCommaDecimal", [](auto& f) { put(f, bounds, "1 0 1000\n2 0,5 1\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 2: dolni mez '0,5' neni cislo (desetinnym oddelovacem je tecka)\n",
     first_lines(13)},
    {"BoundsUpperNan", [](auto& f) { put(f, bounds, "2 0 nan\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 1: horni mez 'nan' neni cislo\n", first_lines(13)},
    {"BoundsReversed", [](auto& f) { put(f, bounds, "2 1 1\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 1: dolni mez '1' neni mensi nez horni mez '1'\n", first_lines(13)},
    {"BoundsRepeated", [](auto& f) { put(f, bounds, "2 0 1\n1 -inf inf\n2 0 2\n"); }, with_interval,
     "soubor meze_parametru.txt, radek 3: parametr '2' je v souboru uz na radku 1\n", first_lines(13)},
};

// Holds no state: each case makes its own folder in the test body. The class exists only to carry
// the stop_case parameter.
class PrenosStop : public testing::TestWithParam<stop_case> {};

TEST_P(PrenosStop, StopsWithItsMessageOnTheErrorStream) {
    const stop_case& c = GetParam();
    // A new folder for every case, so that one case's spoilt files cannot reach another.
    const working_folder folder;
    // Must come before change: written afterwards, the inputs would put back the files a case has
    // removed or replaced.
    write_inputs(folder, md_settings);
    c.change(folder);

    const program_run run = run_transfer_tool(folder.root(), c.arguments);
    EXPECT_EQ(run.status, 1);
    // A copy, because the case is const and the folder's path is known only at run time.
    std::string message = c.message;
    // The tool reports the resolved path, so the expected one is made canonical too; otherwise a
    // temporary directory behind a symbolic link would fail the comparison. The 8 below is the
    // length of "<folder>". Messages without the placeholder stay as they are.
    if (const std::size_t at = message.find("<folder>"); at != std::string::npos)
        message.replace(at, 8, fs::canonical(folder.root()).string());
    // Equality rather than a search for the text: an extra warning, a prompt or a second report of
    // the same fault also fails the case.
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, c.out);
    // Both methods are checked because some cases replace the MD settings. The number is 2 because
    // that is the combination most cases ask for or rank first.
    EXPECT_FALSE(folder.exists("output_data/prenos_MD_kombinace_2"));
    EXPECT_FALSE(folder.exists("output_data/prenos_CE_kombinace_2"));
}

// The generator names each test after its case, for example
// Cases/PrenosStop.StopsWithItsMessageOnTheErrorStream/UngaugedEmpty, so a single stop can be run
// with a filter. By default the tests would carry only their index, which changes when a case is
// inserted.
INSTANTIATE_TEST_SUITE_P(Cases, PrenosStop, testing::ValuesIn(stop_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
