// prenos_parametru where the tables name their columns (docs/working_folder.md, "Names of the
// columns"): the transfer of transfer_rules_test.cpp, its figures worked out
// there, with names in its tables and on its console. At the default P 0.9
// the range of the possible donors' three calibrated values misses a further
// value with 1/4 on each side, more than the (1 - 0.9) / 2 a side may miss:
// no cut to it holds 0.9, and the intervals are not cut, which the console
// says with the count of values. Two errors give ranks floor(3 x 0.05) = 0
// and ceil(3 x 0.95) = 3, outside 1..2: no bound on either side, so each
// interval is 0 to inf (X1, logarithmic) or -inf to inf (X2, additive), wider
// than the range, which the console says tells little.

#include <gtest/gtest.h>

#include <string>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/transfer_fixture.h"

namespace {

using namespace donor_rules_fixture;

const std::string folder_name = "output_data/prenos_MD_kombinace_1/";

void write_folder(const working_folder& folder, const std::string& parameter_table, const std::string& descriptor_table,
                  const std::string& ungauged_table) {
    folder.write_inputs(settings_clus, parameter_table, descriptor_table, settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, "ID\tNSE\n" + efficiency_table);
    folder.write(transfer_fixture::ungauged_path, ungauged_table);
}

TEST(PrenosNames, InTheTablesAndOnTheConsole) {
    const working_folder folder;
    write_folder(folder, "ID X1 X2\n" + parameters, "ID vyska\n" + descriptors, "ID vyska\n10\t3\n20\t1.2\n");
    const program_run run = transfer_fixture::run_transfer_tool(folder.root(), {"--interval", "--kombinace", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\nprenos parametru kombinaci deskriptoru c. 1: vyska\n"), std::string::npos);
    EXPECT_NE(run.out.find("\ninterval 0.9 z chyb leave-one-out pozorovanych povodi (pocet chyb, meritko): X1 2 log, "
                           "X2 2 lin\n"
                           "intervaly neoriznuty, rozsah m kalibrovanych hodnot drzi dalsi hodnotu s "
                           "pravdepodobnosti jen (m - 1)/(m + 1), pod 0.9 (meze modelu dava soubor "
                           "settings/meze_parametru.txt): X1 (3 hodnot), X2 (3 hodnot)\n"
                           "interval pokryva aspon 90 % rozsahu parametru a o hodnote malo vypovida: X1 (2 z 2 "
                           "povodi), X2 (2 z 2 povodi)\n"),
              std::string::npos);
    EXPECT_EQ(folder.read(folder_name + "parametry_nepozorovanych_povodi_MD.txt"),
              "ID\tpocet_daru\tzdroj\tX1\tX2\n10\t2\tdarci\t21.75\t3.75\n20\t2\tdarci\t20.4\t2.4\n");
    EXPECT_EQ(folder.read(folder_name + "rozpeti_parametru_MD.txt"),
              "ID\tmin_X1\tmax_X1\tmin_X2\tmax_X2\n10\t15\t24\t-3\t6\n20\t15\t24\t-3\t6\n");
    EXPECT_EQ(folder.read(folder_name + "intervaly_parametru_MD.txt"),
              "ID\tX1_dolni\tX1_horni\tX2_dolni\tX2_horni\n"
              "10\t0\tinf\t-inf\tinf\n"
              "20\t0\tinf\t-inf\tinf\n");
}

// One descriptor table with names and the other without is accepted, the
// names coming from the one that has them; two that name their columns
// differently stop the transfer before anything is written.
TEST(PrenosNames, TheDescriptorTablesAgreeOnTheirNames) {
    const working_folder ungauged_named;
    write_folder(ungauged_named, parameters, descriptors, "\nID vyska\n10\t3\n20\t1.2\n");
    const program_run run = transfer_fixture::run_transfer_tool(ungauged_named.root(), {"--kombinace", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\nprenos parametru kombinaci deskriptoru c. 1: vyska\n"), std::string::npos);
    EXPECT_EQ(ungauged_named.read(folder_name + "parametry_nepozorovanych_povodi_MD.txt"),
              "ID\tpocet_daru\tzdroj\tp1\tp2\n10\t2\tdarci\t21.75\t3.75\n20\t2\tdarci\t20.4\t2.4\n");

    const working_folder disagreeing;
    write_folder(disagreeing, parameters, "ID vyska\n" + descriptors, "\nID plocha\n10\t3\n20\t1.2\n");
    const program_run stopped = transfer_fixture::run_transfer_tool(disagreeing.root(), {"--kombinace", "1"});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.err,
              "soubor nenorm_deskriptory_nepozorovanych_povodi.txt, radek 2: sloupec 1 se jmenuje 'plocha', v souboru "
              "nenorm_deskriptory_povodi.txt 'vyska'; obe tabulky deskriptoru musi pojmenovat tytez sloupce ve stejnem "
              "poradi\n");
    EXPECT_FALSE(disagreeing.exists("output_data"));
}

// The evaluation's ranking with the names of the descriptors (one field of
// names joined by spaces) still gives the combination ranked first.
TEST(PrenosNames, TheCombinationRankedFirstInARankingWithNames) {
    const working_folder folder;
    write_folder(folder, parameters, "ID vyska\n" + descriptors, "10\t3\n20\t1.2\n");
    folder.write("settings/kombinace_deskriptoru.txt", "1\n1\n");
    folder.write("output_data/vyhodnoceni_MD.txt",
                 "poradi\tkombinace\tdeskriptor_1\tnazvy_deskriptoru\tpovodi\tbez_daru\tskore\tpodil_s_darci\n"
                 "1\t2\t1\tvyska nad morem\t5\t0\t37.5000\t1.0000\n"
                 "2\t1\t1\tvyska nad morem\t5\t0\t37.5000\t1.0000\n");
    const program_run run = transfer_fixture::run_transfer_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("kombinace podle souboru output_data/vyhodnoceni_MD.txt: poradi 1, kombinace c. 2\n"
                           "prenos parametru kombinaci deskriptoru c. 2: vyska\n"),
              std::string::npos);
}

}  // namespace
