// vyhodnoceni_kombinaci where the tables name their columns (docs/working_folder.md, "Names
// of the columns"): the results of the run of donor_rules_fixture.h, whose
// figures are worked out in evaluation_rules_test.cpp (every target counts:
// p1 median 25, mean 45.95, P90 98.4; p2 median 50, mean 115.8625, P90 258.6;
// score 37.5), under a list whose one combination is 2 1 of two descriptors,
// plocha and vyska.

#include <gtest/gtest.h>

#include <string>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/tool_run.h"
#include "support/working_folder.h"

namespace {

using namespace donor_rules_fixture;

const std::string descriptor_table = "ID\tplocha\tvyska\n1\t0\t40\n2\t1\t43\n3\t2\t41\n4\t4.5\t47\n5\t6\t44\n";

void write_named_results(const working_folder& folder, const std::string& parameter_table) {
    folder.write_inputs(settings_clus, parameter_table, descriptor_table, "2 2\n", "2 1\n");
    folder.write("output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt", deviation_file);
    folder.write("output_data/output_data_1/pocet_povodi_MD.txt", donor_count_file);
}

TEST(EvaluationNames, InTheRankingTheConsoleAndThePage) {
    const working_folder folder;
    write_named_results(folder, "ID X1 X2\n" + parameters);
    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "varovani: soubor parametry_modelu.txt: parametr X2 meni znamenko (od -3 do 15): procentni odchylky od "
              "kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 kalibrovanych hodnot dava "
              "volba --odchylka rozpeti\n");
    EXPECT_EQ(run.out,
              "vyhodnoceni kombinaci deskriptoru, metoda MD\n"
              "kombinaci: 1, parametru modelu: 2\n"
              "\n"
              "nejlepsich 1 z 1 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
              "poradi  kombinace  deskriptory   povodi  bez daru    skore  podil s darci\n"
              "     1          1  vyska plocha       5         0  37.5000         1.0000\n"
              "\n"
              "zapsano: output_data/vyhodnoceni_MD.txt\n"
              "zapsano: output_data/vyhodnoceni_MD.html\n");
    // The columns' numbers stay; their names follow in one column.
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"),
              "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tnazvy_deskriptoru\tpovodi\tbez_daru\tskore\t"
              "podil_s_darci\tmedian_X1\tprumer_X1\tp90_X1\tnan_inf_X1\tmedian_X2\tprumer_X2\tp90_X2\tnan_inf_X2\n"
              "1\t1\t2\t1\tvyska plocha\t5\t0\t37.5000\t1.0000\t25.0000\t45.9500\t98.4000\t0\t50.0000\t115.8625\t"
              "258.6000\t0\n");
    const std::string page = folder.read("output_data/vyhodnoceni_MD.html");
    for (const char* shown : {">c. 1: vyska plocha<", "aria-label=\"parametr X1, odchylka [%]\"",
                              ">parametr X2<", "<th colspan=\"4\">parametr X1</th>", "<td class=\"text\">vyska plocha</td>"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown;
    EXPECT_EQ(page.find("parametr 1"), std::string::npos);
}

// A parameter table that names other columns than the results have (changed
// since the run) names none of them.
TEST(EvaluationNames, ParameterNamesOnlyForAsManyParametersAsTheResults) {
    const working_folder folder;
    write_named_results(folder, "ID A B C\n1 15 -3 1\n2 20 2 1\n3 24 6 1\n4 40 8 1\n5 60 15 1\n");
    ASSERT_EQ(run_evaluation_tool(folder.root(), {}).status, 0);
    const std::string ranking = folder.read("output_data/vyhodnoceni_MD.txt");
    EXPECT_NE(ranking.find("\tmedian_p1\t"), std::string::npos);
    EXPECT_NE(ranking.find("\tvyska plocha\t"), std::string::npos);
}

// --souradnice takes the columns by name as by number; the comparison file
// names the parameters.
TEST(EvaluationNames, CoordinatesByNameAndTheComparisonFile) {
    const working_folder by_name;
    const working_folder by_number;
    write_named_results(by_name, "ID X1 X2\n" + parameters);
    write_named_results(by_number, "ID X1 X2\n" + parameters);
    const evaluation_run named = run_evaluation_tool(by_name.root(), {"--souradnice", "vyska,plocha", "--prevzorkovani", "5"});
    const evaluation_run numbered = run_evaluation_tool(by_number.root(), {"--souradnice", "2,1", "--prevzorkovani", "5"});
    ASSERT_EQ(numbered.status, 0);
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, numbered.out);
    const std::string comparison = by_name.read("output_data/vyhodnoceni_MD_srovnani.txt");
    EXPECT_EQ(comparison, by_number.read("output_data/vyhodnoceni_MD_srovnani.txt"));
    EXPECT_EQ(comparison.substr(0, comparison.find('\n') + 1),
              "schema\tpovodi\tbez_daru\tskore\tpodil_s_darci\tskore_p05\tskore_p95\tmedian_X1\tmedian_X2\tpodil_lepsi_1\t"
              "verdikt\tskore_rozpeti\tskore_p05_rozpeti\tskore_p95_rozpeti\tpodil_lepsi_1_rozpeti\tverdikt_rozpeti\n");
    EXPECT_NE(comparison.find("\nprostorova_blizkost\t5\t"), std::string::npos);

    const evaluation_run unknown = run_evaluation_tool(by_name.root(), {"--souradnice", "sirka,plocha"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "volba --souradnice: deskriptor 'sirka' neni v zahlavi souboru "
                           "input_data/nenorm_deskriptory_povodi.txt; zahlavi ma nazvy plocha, vyska\n");
}

// The coordinates of --souradnice are checked once read (docs/stops.md, "Stops"): a
// latitude beyond 90 degrees or a longitude beyond 180 stops, naming the file,
// the line and the column; latitudes that look like longitudes (mostly beyond
// 60 degrees, spread wider than the longitudes, every longitude within 90)
// are warned about, and the run goes on.
TEST(EvaluationNames, CoordinatesOutsideTheirRangeStopAndSwappedOnesAreWarned) {
    const std::string hint = "; volba --souradnice bere sloupce v poradi SIRKA,DELKA\n";
    const std::string warning =
        "varovani: soubor input_data/nenorm_deskriptory_povodi.txt: sloupec 2 (lon) volby --souradnice ma hodnoty jako "
        "zemepisna delka (vetsinou za -60 az 60 stupnu, s vetsim rozpetim nez sloupec 1 (lat)): volba bere sloupce v "
        "poradi SIRKA,DELKA\n";
    const struct {
        const char* name;
        std::string table;
        const char* option;
        int status;
        std::string message;  // the stop, or the warning
    } cases[] = {
        {"a latitude beyond 90", "ID lat lon\n1 45 -70\n2 46 -71\n\n3 95 -70\n4 44 -72\n5 43 -69\n", "lat,lon", 1,
         "soubor input_data/nenorm_deskriptory_povodi.txt, radek 5, sloupec 1 (lat): zemepisna sirka 95 je mimo -90 az "
         "90 stupnu" + hint},
        {"a longitude beyond 180", "1 45 -70\n2 46 -71\n3 44 -70\n4 44 190.5\n5 43 -69\n", "1,2", 1,
         "soubor input_data/nenorm_deskriptory_povodi.txt, radek 4, sloupec 2: zemepisna delka 190.5 je mimo -180 az "
         "180 stupnu" + hint},
        {"swapped columns within range", "ID lat lon\n1 45 -70\n2 46 -71\n3 40 -80\n4 44 -72\n5 43 -68\n", "lon,lat",
         0, warning},
        {"northern latitudes", "ID lat lon\n1 58 5\n2 62 10\n3 70 30\n4 66 20\n5 61 12\n", "lat,lon", 0, ""},
    };
    for (const auto& c : cases) {
        const working_folder folder;
        write_named_results(folder, "ID X1 X2\n" + parameters);
        folder.write("input_data/nenorm_deskriptory_povodi.txt", c.table);
        const evaluation_run run = run_evaluation_tool(folder.root(), {"--souradnice", c.option, "--prevzorkovani", "5"});
        EXPECT_EQ(run.status, c.status) << c.name;
        if (c.status == 1) {
            EXPECT_EQ(run.err, c.message) << c.name;
            continue;
        }
        EXPECT_EQ(run.err.find("volby --souradnice") == std::string::npos, c.message.empty()) << c.name << run.err;
        if (!c.message.empty()) {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << run.err;
        }
    }
}

}  // namespace

