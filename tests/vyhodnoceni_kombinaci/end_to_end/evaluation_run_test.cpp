// Successful runs of vyhodnoceni_kombinaci: console bytes and the ranking file
// against figures worked out by hand (see fixture.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "end_to_end/fixture.h"
#include "end_to_end/tool_run.h"

namespace {

// Requires an empty error stream and compares the console and the ranking file byte for byte with
// the fixture's texts. Both runs share one folder, so the second starts with the first one's
// reports already in place.
TEST(EvaluationRun, ReportsTheExampleRun) {
    working_folder folder;
    write_example_run(folder, "MD", 1);

    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, example_console("MD"));
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"), example_ranking_file);
    EXPECT_TRUE(folder.exists("output_data/vyhodnoceni_MD.html"));

    // A second evaluation replaces the report; it never reads it back.
    const evaluation_run again = run_evaluation_tool(folder.root(), {});
    // Comparing with the first run's output is enough here, because that output has already been
    // checked against the fixture's text.
    EXPECT_EQ(again.out, run.out);
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"), example_ranking_file);
}

// One way of choosing the method. The result files are named by tag while the settings get
// settings_method, so the two can disagree. In OptionOverridesSettings the settings say 1 (MD) but
// only CE files exist, so a run that ignored the option would find no results and print a
// different console text.
struct method_case {
    const char* name;
    int settings_method;  // 0 writes no usable method into settings_clus.txt
    bool settings_present;
    std::vector<std::string> arguments;
    std::string tag;  // the method of the result files, and so of the report
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// method_case. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const method_case& c, std::ostream* out) { *out << c.name; }

// Between them the rows cover both spellings of the option, with a space and with an equals sign,
// and a lower-case md that still has to give a report named MD.
const method_case method_cases[] = {
    {"FromSettingsCe", 2, true, {}, "CE"},
    {"OptionOverridesSettings", 1, true, {"--metoda", "CE"}, "CE"},
    {"OptionWithoutScreeningInSettings", 0, true, {"--metoda=MD"}, "MD"},
    {"OptionWithoutSettingsFile", 1, false, {"--metoda", "md"}, "MD"},
};

class EvaluationMethod : public testing::TestWithParam<method_case> {};

TEST_P(EvaluationMethod, ReadsTheFilesOfTheChosenMethod) {
    const method_case& c = GetParam();
    working_folder folder;
    write_example_run(folder, c.tag, c.settings_method);
    // The fixture writes the settings file in any case, so the case without one removes it
    // afterwards; the other order would leave the file in place.
    if (!c.settings_present) std::filesystem::remove(folder.path("settings/settings_clus.txt"));

    const evaluation_run run = run_evaluation_tool(folder.root(), c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, example_console(c.tag));
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_" + c.tag + ".txt"), example_ranking_file);
    // The report of the other method must be absent too, which catches a run that evaluates both
    // methods or names its report after the settings.
    const std::string other = c.tag == "MD" ? "CE" : "MD";
    EXPECT_FALSE(folder.exists("output_data/vyhodnoceni_" + other + ".txt"));
}

// Supplies the cases for the TEST_P above and names each after its row instead of its index.
// GoogleTest accepts only unique names of letters, digits and underscores here, so a new row's
// name must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluationMethod, testing::ValuesIn(method_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// docs/vyhodnoceni_kombinaci.md, "What it reads": of settings_clus.txt only the
// fifth value is read, so values that vyber_donoru would refuse, before it or
// after it (or none after it), do not stop the evaluation.
TEST(EvaluationRun, ReadsOnlyTheFifthValueOfTheRunSettings) {
    // The fifth value is 2 in all three texts: with nothing behind it, with four more values
    // behind it, and after a byte order mark with CRLF line ends and no final newline. The third
    // literal is split because a hex escape takes in every hex digit that follows, so the 0 would
    // otherwise become part of \xBF.
    const char* const settings_texts[] = {"x 2,0 9 p 2", "1 2.0 1 1.5 2 0.9 0.2 7 -1\n",
                                          "\xEF\xBB\xBF" "0\r\n0\r\n0\r\n0\r\n2"};
    for (const char* settings : settings_texts) {
        working_folder folder;
        write_example_run(folder, "CE", 2);
        // Replaces the valid settings the fixture has just written, so it must come after
        // write_example_run. Only CE results exist in the folder, so the expected console appears
        // only if the 2 is really read.
        folder.write("settings/settings_clus.txt", settings);

        const evaluation_run run = run_evaluation_tool(folder.root(), {});
        EXPECT_EQ(run.status, 0) << settings << "\n" << run.out << run.err;
        EXPECT_EQ(run.out, example_console("CE")) << settings;
    }
}

TEST(EvaluationRun, WorkingFolderByOption) {
    working_folder folder;
    write_example_run(folder, "MD", 1);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--pracovni-slozka", folder.root().string()},
          std::vector<std::string>{"--pracovni-slozka=" + folder.root().string()}}) {
        // Removes the report of the previous pass, so that the file read below comes from this
        // spelling of the option. On the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(folder.path("output_data/vyhodnoceni_MD.txt"));
        // Started in the root folder, so the run can reach the example data only through the
        // option.
        const evaluation_run run = run_evaluation_tool("/", arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, example_console("MD"));
        EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"), example_ranking_file);
    }
}

// A working folder named with Czech letters, given relative to the current
// folder; on Windows also with '\' between folders (docs/windows.md, "Windows").
TEST(EvaluationRun, WorkingFolderNamedWithCzechLetters) {
    working_folder run_folder;
    write_example_run(run_folder, "MD", 1);
    const working_folder outer;
    const std::string czech = "data/pracovn\xC3\xAD slo\xC5\xBEka \xC4\x8D. 1";  // pracovní složka č. 1
    // Going through u8string makes the path take the bytes as UTF-8 on every platform; a plain
    // char string would be read in the system's narrow encoding on Windows.
    const std::filesystem::path folder = outer.root() / std::u8string(czech.begin(), czech.end());
    // Creates just the data folder above the target. The recursive copy makes the last folder
    // itself but would fail if its parent were missing.
    std::filesystem::create_directories(folder.parent_path());
    std::filesystem::copy(run_folder.root(), folder, std::filesystem::copy_options::recursive);
    std::vector<std::string> spellings{czech};
#ifdef _WIN32
    // Only Windows treats the backslash as a separator. Elsewhere it is an ordinary character of a
    // file name, and this spelling would name a folder that does not exist.
    spellings.push_back("data\\pracovn\xC3\xAD slo\xC5\xBEka \xC4\x8D. 1");
#endif
    for (const std::string& spelling : spellings) {
        std::filesystem::remove(folder / "output_data/vyhodnoceni_MD.txt");
        const evaluation_run run = run_evaluation_tool(outer.root(), {"--pracovni-slozka", spelling});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, example_console("MD"));
        EXPECT_EQ(read_file(folder / "output_data/vyhodnoceni_MD.txt"), example_ranking_file) << spelling;
    }
}

// Results of the other method only: every combination has 0 targets, which is
// no error; the report lists them all without parameter columns.
TEST(EvaluationRun, NoResultsOfTheMethod) {
    // The settings choose MD while the result files are those of CE. With every score nan, the
    // expected ranking follows the combination numbers 1 to 5, and the number of model parameters
    // is reported as 0.
    working_folder folder;
    write_example_run(folder, "CE", 1);

    const evaluation_run run = run_evaluation_tool(folder.root(), {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "vyhodnoceni kombinaci deskriptoru, metoda MD\n"
              "kombinaci: 5, parametru modelu: 0\n"
              "zadna kombinace nema vysledky metody MD\n"
              "\n"
              "nejlepsich 5 z 5 kombinaci (skore = prumer medianu odchylek parametru v %, mensi je lepsi):\n"
              "poradi  kombinace  deskriptory  povodi  bez daru  skore  podil s darci\n"
              "     1          1  1 2               0         0    nan            nan\n"
              "     2          2  3 4               0         0    nan            nan\n"
              "     3          3  2 4               0         0    nan            nan\n"
              "     4          4  1 3               0         0    nan            nan\n"
              "     5          5  2 3               0         0    nan            nan\n"
              "\n"
              "zapsano: output_data/vyhodnoceni_MD.txt\n"
              "zapsano: output_data/vyhodnoceni_MD.html\n");
    EXPECT_EQ(folder.read("output_data/vyhodnoceni_MD.txt"),
              "poradi\tkombinace\tdeskriptor_1\tdeskriptor_2\tpovodi\tbez_daru\tskore\tpodil_s_darci\n"
              "1\t1\t1\t2\t0\t0\tnan\tnan\n"
              "2\t2\t3\t4\t0\t0\tnan\tnan\n"
              "3\t3\t2\t4\t0\t0\tnan\tnan\n"
              "4\t4\t1\t3\t0\t0\tnan\tnan\n"
              "5\t5\t2\t3\t0\t0\tnan\tnan\n");
    EXPECT_NE(folder.read("output_data/vyhodnoceni_MD.html").find("<p>Zadna kombinace nema skore.</p>"),
              std::string::npos);
}

// Only the ten best reach the console; the file lists all.
TEST(EvaluationRun, ConsoleShowsTheTenBest) {
    working_folder folder;
    std::string combinations;
    for (int k = 1; k <= 12; ++k) {
        combinations += std::to_string(k) + "\n";
        // Combination k deviates by 13 - k percent: the last ranks first.
        const std::string value = std::to_string(13 - k) + ".0000";
        // One target, number 7, with one parameter, so the deviation is at once the median, the
        // mean, the P90 and the score: combination 3 scores 13 - 3 = 10 and ranks tenth.
        folder.write(deviation_path(k, "MD"), "7.0000\t" + value + "\t\n");
        folder.write(donor_count_path(k, "MD"), "7\t 1\n");
    }
    folder.write("settings/kombinace_deskriptoru.txt", combinations);

    // This folder has no settings file, so the method has to come from the option.
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--metoda", "MD"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::size_t table = run.out.find("nejlepsich 10 z 12 kombinaci");
    ASSERT_NE(table, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("    10          3  3" + std::string(17, ' ') + "1" + std::string(9, ' ') + "0  10.0000" +
                           std::string(9, ' ') + "1.0000\n"),
              std::string::npos)
        << run.out;
    // 11.0000 is the score of combination 2 at rank 11, the first one that must be cut from the
    // console.
    EXPECT_EQ(run.out.find("11.0000"), std::string::npos);
    const std::string file = folder.read("output_data/vyhodnoceni_MD.txt");
    // Combination 1 scores 13 - 1 = 12 and ranks last; finding its row shows that the file goes on
    // past the ten on the console.
    EXPECT_NE(file.find("\n12\t1\t1\t1\t0\t12.0000\t1.0000\t12.0000\t12.0000\t12.0000\t0\n"), std::string::npos)
        << file;
}

TEST(EvaluationRun, HelpPrintsUsageOnly) {
    working_folder folder;
    const evaluation_run run = run_evaluation_tool(folder.root(), {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("pouziti: vyhodnoceni_kombinaci [volby]\n")) << run.out;
    for (const char* option : {"--metoda MD|CE", "--pracovni-slozka SLOZKA", "--srovnani", "--souradnice SIRKA,DELKA",
                               "--prevzorkovani N", "--odchylka procenta|rozpeti", "--help"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    // The folder was empty before the run, so this shows both that help needs no input files and
    // that it leaves nothing behind.
    EXPECT_TRUE(folder.list("").empty());
}

}  // namespace
