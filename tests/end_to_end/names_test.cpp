// vyber_donoru with header lines in its tables (docs/working_folder.md, "Catchment tables"):
// it reads past them and is otherwise unchanged; a faulty header stops the
// run as a faulty line does.

#include <gtest/gtest.h>

#include <string>

#include "end_to_end/donor_rules_fixture.h"
#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

using namespace donor_rules_fixture;

// Only the three tables differ between the folders of this file; the settings, the combination and
// the donor rules come from the fixture. A difference between two runs can therefore come only
// from the table text passed in here.
void write_folder(const working_folder& folder, const std::string& parameter_table,
                  const std::string& descriptor_table, const std::string& efficiency) {
    folder.write_inputs(settings_clus, parameter_table, descriptor_table, settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency);
}

// Runs the same tables with and without header lines and compares the two runs with each other, so
// no expected output has to be spelled out here.
TEST(Names, HeaderLinesChangeNothingOfTheRun) {
    const working_folder plain;
    const working_folder named;
    write_folder(plain, parameters, descriptors, efficiency_table);
    // Blank lines before a header, any case of ID, spaces between names.
    write_folder(named, "ID\tX1\tX2\n" + parameters, "\n\nid x\n" + descriptors, "Id NSE\n" + efficiency_table);

    const program_run expected = run_program(VYBER_DONORU_EXE, plain.root(), {"--bez-pauzy"});
    const program_run run = run_program(VYBER_DONORU_EXE, named.root(), {"--bez-pauzy"});
    // The plain run has to succeed before it can serve as the yardstick: two runs that stopped in
    // the same way would also compare equal.
    ASSERT_EQ(expected.status, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
    EXPECT_EQ(folder_contents(named.path("output_data")), folder_contents(plain.path("output_data")));
    EXPECT_FALSE(named.exists("errors/chybove_hlaseni.txt"));
}

TEST(Names, AFaultyHeaderStopsNamingFileLineAndName) {
    // The console up to the parameter table's lines, and on to the descriptor table's.
    const std::string settings_report = console_of_tables.substr(0, console_of_tables.find("pocet povodi"));
    // The search text goes on to "v souboru nenorm" because "pocet povodi" alone would already
    // match the parameter table's line and cut the console too early.
    const std::string parameter_lines =
        console_of_tables.substr(0, console_of_tables.find("pocet povodi v souboru nenorm"));
    // Each case spoils the header of one table and leaves the other two valid, so the expected
    // console is the text printed before that table plus one message. The line number counts blank
    // lines: the descriptor header stands after one empty line and is reported as radek 2. Its
    // three words after ID face one value per row, hence "3 nazvu" against "1 hodnot".
    const struct {
        const char* name;
        std::string parameter_table;
        std::string descriptor_table;
        std::string efficiency;
        std::string console;
    } cases[] = {
        {"a name repeated", "ID\tX1\tX1\n" + parameters, descriptors, efficiency_table,
         settings_report + "soubor parametry_modelu.txt, radek 1: nazev 'X1' je v zahlavi dvakrat (sloupce 1 a 2)\n"},
        {"a name with a space", parameters, "\nID vyska nad morem\n" + descriptors, efficiency_table,
         parameter_lines + "soubor nenorm_deskriptory_povodi.txt, radek 2: zahlavi ma 3 nazvu, radky dat maji jen 1 "
                           "hodnot za ID (nazev nesmi obsahovat mezeru)\n"},
        {"a name missing", parameters, descriptors, "ID\n" + efficiency_table,
         console_of_tables + "soubor ucinnost_kalibrace.txt, radek 1: v zahlavi chybi nazev sloupce: 0 nazvu, radky "
                             "dat maji 1 hodnot za ID\n"},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_folder(folder, c.parameter_table, c.descriptor_table, c.efficiency);
        const run_result result = run_tool(folder);
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.console, c.console) << c.name;
        // A faulty header has to stop the run before it creates its output folder, even in the
        // efficiency table, which is reported after both catchment tables.
        EXPECT_FALSE(folder.exists("output_data")) << c.name;
    }
}

}  // namespace
