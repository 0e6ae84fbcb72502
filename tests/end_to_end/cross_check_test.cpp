// The cross-check of the two catchment tables: what reaches the console and
// the error log, and the gate that stops every run while the log exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/working_folder.h"

namespace {

// The report below echoes these fields: 1.5 as X-nasobek, 0.9 as mezni CE and 0.1 as mezni
// vzdalenost, the last two in swapped order. A changed value here needs the same change in report.
const std::string settings_clus = "1 2.0 1 1.5 0 0.9 0.1 1 0\n";
const std::string settings_deskriptory = "1 1\n";
const std::string combinations = "1\n";
// Console text every case shares. It comes before the table counts, so it appears even when the
// cross-check then stops the run.
const std::string report =
    "pocitam vsechna povodi\n"
    "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
    "X-nasobek: 1.50\t mezni vzdalenost: 0.100000\t mezni CE: 0.900\n"
    "typ pouzite metriky: 1\n"
    "reseni dle Minkowskeho metriky\n";

// Only the row counts vary. The two counts of 1 hold because every row in the cases is an ID and a
// single value.
std::string table_lines(int parameter_rows, int descriptor_rows) {
    return "pocet povodi v souboru parametry_modelu.txt: " + std::to_string(parameter_rows) +
           "\npocet parametru modelu: 1\n"
           "pocet povodi v souboru nenorm_deskriptory_povodi.txt: " + std::to_string(descriptor_rows) +
           "\ncelkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 1\n";
}

// Printed only when the row counts differ; tables of equal length with different IDs go straight
// to "chybove hlaseni". Both strings must stay defined above cases, which joins them while the
// file's globals are initialized in order.
const std::string more_parameters =
    "pocet radku souboru parametry_modelu.txt > pocet radku souboru nenorm_deskriptory_povodi.txt\n";
const std::string more_descriptors =
    "pocet radku souboru nenorm_deskriptory_povodi.txt > pocet radku souboru parametry_modelu.txt\n";

struct cross_check_case {
    const char* name;
    std::string parameters;   // IDs with one parameter each
    std::string descriptors;  // IDs with one descriptor each
    // What follows the counts up to the end of the console when the run stops. The passing case
    // leaves it empty and it is not compared there.
    std::string console_after_tables;
    std::string error_log;  // empty: no log is written
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace. A
// failure then shows the case name and not a dump of its bytes.
void PrintTo(const cross_check_case& c, std::ostream* out) { *out << c.name; }

// Missing IDs are logged first, once per row, starting with the parameter table's IDs if it has
// more rows and otherwise with the descriptor table's. Repeats follow, parameter file first, once
// per ID: parameters 3,1,3,1,3 give 3 at row three and 1 at row four, and the fifth row adds
// nothing.
const cross_check_case cases[] = {
    {"SameIdsInAnotherOrderPass", "1\t1\n2\t1\n3\t1\n", "3\t1\n1\t1\n2\t1\n", "", ""},
    {"OneDifferentIdEachDescriptorFileFirst", "1\t1\n2\t1\n5\t1\n", "4\t1\n2\t1\n1\t1\n", "chybove hlaseni\n",
     "toto povodi chybi v souboru parametry_modelu.txt: 4\n"
     "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: 5\n"},
    {"ExtraParameterRow", "1\t1\n2\t1\n3\t1\n", "1\t1\n2\t1\n", more_parameters + "chybove hlaseni\n",
     "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: 3\n"},
    {"ExtraDescriptorRowsParameterPassSecond", "7\t1\n", "7\t1\n8\t1\n6\t1\n", more_descriptors + "chybove hlaseni\n",
     "toto povodi chybi v souboru parametry_modelu.txt: 8\n"
     "toto povodi chybi v souboru parametry_modelu.txt: 6\n"},
    {"MoreParameterRowsMissingInBothPasses", "1\t1\n2\t1\n3\t1\n", "1\t1\n9\t1\n", more_parameters + "chybove hlaseni\n",
     "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: 2\n"
     "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: 3\n"
     "toto povodi chybi v souboru parametry_modelu.txt: 9\n"},
    {"RepeatedParameterRowWithTheSameIds", "1\t1\n2\t1\n2\t5\n", "1\t1\n2\t1\n", more_parameters + "chybove hlaseni\n",
     "toto povodi je v souboru parametry_modelu.txt vicekrat: 2\n"},
    {"RepeatsLoggedOnceAtSecondOccurrenceParameterFileFirst", "3\t1\n1\t1\n3\t1\n1\t1\n3\t1\n",
     "1\t1\n3\t1\n1\t1\n1\t1\n3\t1\n", "chybove hlaseni\n",
     "toto povodi je v souboru parametry_modelu.txt vicekrat: 3\n"
     "toto povodi je v souboru parametry_modelu.txt vicekrat: 1\n"
     "toto povodi je v souboru nenorm_deskriptory_povodi.txt vicekrat: 1\n"
     "toto povodi je v souboru nenorm_deskriptory_povodi.txt vicekrat: 3\n"},
    {"MissingBeforeRepeated", "1\t1\n1\t1\n", "2\t1\n", more_parameters + "chybove hlaseni\n",
     "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: 1\n"
     "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: 1\n"
     "toto povodi chybi v souboru parametry_modelu.txt: 2\n"
     "toto povodi je v souboru parametry_modelu.txt vicekrat: 1\n"},
};

// Counts line ends, so every table row must end with a newline and there can be no header or blank
// line.
int rows_of(const std::string& table) { return static_cast<int>(std::count(table.begin(), table.end(), '\n')); }

class CrossCheck : public testing::TestWithParam<cross_check_case> {};

TEST_P(CrossCheck, LogsEachMismatchInOrderAndTheGateStopsTheRun) {
    const cross_check_case& c = GetParam();
    const working_folder folder;
    folder.write_inputs(settings_clus, c.parameters, c.descriptors, settings_deskriptory, combinations);
    // The log's folder is made when a line must be written.
    std::filesystem::remove(folder.path("errors"));

    const run_result first = run_tool(folder);
    const std::string tables = table_lines(rows_of(c.parameters), rows_of(c.descriptors));
    if (c.error_log.empty()) {
        EXPECT_EQ(first.status, 0);
        // Only the beginning is compared, since a passing run goes on to print its results.
        EXPECT_TRUE(first.console.starts_with(report + tables + "testovane n-tice deskriptoru, kde n=1\n"))
            << first.console;
        EXPECT_FALSE(folder.exists("errors/chybove_hlaseni.txt"));
        return;
    }
    // The whole console is compared here, which proves that nothing is computed or printed after
    // the error message.
    EXPECT_EQ(first.console, report + tables + c.console_after_tables);
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(folder.read("errors/chybove_hlaseni.txt"), c.error_log);

    // A second run with the same tables appends the same lines again.
    const run_result second = run_tool(folder);
    EXPECT_EQ(second.console, first.console);
    EXPECT_EQ(second.status, 1);
    // Twice the text shows that the log is appended to, not overwritten, and that the check runs
    // again although the log already exists.
    EXPECT_EQ(folder.read("errors/chybove_hlaseni.txt"), c.error_log + c.error_log);
}

// The case name becomes the last part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, CrossCheck, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<cross_check_case>& param_info) { return param_info.param.name; });

}  // namespace
