// Files as spreadsheets and GIS tools export them, and files that are not
// files at all: each is either read exactly as a hydrologist would expect, or
// stops the run with a clear message and status 1. Nothing hangs or crashes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string settings_clus = "1 2.0 1 1.5 1 0.9 0.5 1 0\n";
const std::string parameters = "1\t0.5\t10\n2\t0.7\t20\n3\t0.9\t30\n";
const std::string descriptors = "1\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n";
const std::string settings_deskriptory = "2 1\n";
const std::string combinations = "1\t2\n";

const std::string settings_file = "settings/settings_clus.txt";
const std::string parameter_file = "input_data/parametry_modelu.txt";
const std::string descriptor_file = "input_data/nenorm_deskriptory_povodi.txt";
const std::string size_file = "settings/settings_deskriptory.txt";
const std::string combination_file = "settings/kombinace_deskriptoru.txt";

const std::string report =
    "pocitam vsechna povodi\n"
    "typ metriky: 2\t odmocneni ve vypoctu: 1\n"
    "X-nasobek: 1.50\t mezni vzdalenost: 0.500000\t mezni CE: 0.900\n"
    "typ pouzite metriky: 1\n"
    "reseni dle Minkowskeho metriky\n";
const std::string parameter_lines = "pocet povodi v souboru parametry_modelu.txt: 3\npocet parametru modelu: 2\n";

// The console and result files of the clean folder, from one run.
struct clean_run {
    run_result result;
    std::map<std::string, std::string> files;
};

const clean_run& clean() {
    static const clean_run run = [] {
        const working_folder folder;
        folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
        clean_run made{run_tool(folder), {}};
        made.files = folder_contents(folder.path("output_data"));
        return made;
    }();
    return run;
}

enum class outcome {
    as_clean,  // the same console and result files as the clean folder
    stops,     // status 1, the console ends with the message
    runs,      // status 0, checked by the case itself
};

struct bad_input {
    const char* name;
    std::function<void(const working_folder&)> make;
    outcome expected;
    std::string message;                                  // for stops: the console's last line(s)
    std::function<void(const working_folder&)> check{};  // for runs
};

void PrintTo(const bad_input& c, std::ostream* out) { *out << c.name; }

const std::string big_field(10 * 1024 * 1024, '7');

const bad_input cases[] = {
    {"ByteOrderMarkOnEveryFile",
     [](auto& f) {
         for (const std::string& file : {settings_file, parameter_file, descriptor_file, size_file, combination_file})
             f.write(file, "\xEF\xBB\xBF" + f.read(file));
     },
     outcome::as_clean, ""},
    {"WindowsLineEndsEverywhere",
     [](auto& f) {
         for (const std::string& file : {settings_file, parameter_file, descriptor_file, size_file, combination_file}) {
             std::string text;
             for (const char c : f.read(file)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
             f.write(file, text);
         }
     },
     outcome::as_clean, ""},
    {"LineOfOnlyTabsAndTrailingTabs",
     [](auto& f) {
         f.write(parameter_file, "1\t0.5\t10\t\n\t\t\t\n2\t0.7\t20\n3\t0.9\t30\t\n");
         f.write(combination_file, "1\t2\t\n");
     },
     outcome::as_clean, ""},
    // Files converted twice (CR CR LF) and listings with form feeds: a line of
    // only white space of any kind holds no data, in the tables and the
    // combination list alike.
    {"LinesOfOnlyVerticalTabFormFeedOrCarriageReturn",
     [](auto& f) {
         f.write(parameter_file, "1\t0.5\t10\n\v\n2\t0.7\t20\n\f\n3\t0.9\t30\n");
         f.write(descriptor_file, "1\t1.0\t2.0\t3.0\r\r\n\r\r\n2\t2.0\t4.0\t1.0\r\n \t\v\f\r\n3\t4.0\t1.0\t2.0\n");
         f.write(combination_file, "\r\r\n1\t2\n\v\f\n");
     },
     outcome::stops,
     // A CR anywhere but at the line end stays part of its field.
     report + parameter_lines + "soubor nenorm_deskriptory_povodi.txt, radek 1: '3.0\r' neni cislo\n"},
    {"BlankLinesOfEveryWhiteSpace",
     [](auto& f) {
         f.write(parameter_file, "\v\n1\t0.5\t10\n\f\n2\t0.7\t20\n\r\r\n3\t0.9\t30\n\t\v \f\r\n");
         f.write(descriptor_file, "1\t1.0\t2.0\t3.0\n\r\r\n2\t2.0\t4.0\t1.0\n\f\f\n3\t4.0\t1.0\t2.0\n\v");
         f.write(combination_file, "\r\r\n\f\n1\t2\n\v\n");
     },
     outcome::as_clean, ""},
    {"DecimalComma", [](auto& f) { f.write(parameter_file, "1\t0,5\t10\n2\t0.7\t20\n3\t0.9\t30\n"); }, outcome::stops,
     report + "soubor parametry_modelu.txt, radek 1: '0,5' neni cislo (desetinnym oddelovacem je tecka)\n"},
    {"QuotedNumber", [](auto& f) { f.write(parameter_file, "1\t0.5\t10\n2\t\"0.7\"\t20\n3\t0.9\t30\n"); },
     outcome::stops, report + "soubor parametry_modelu.txt, radek 2: '\"0.7\"' neni cislo\n"},
    {"EmptyCell", [](auto& f) { f.write(parameter_file, "1\t0.5\t10\n2\t\t20\n3\t0.9\t30\n"); }, outcome::stops,
     report + "soubor parametry_modelu.txt, radek 2: ocekavano 3 hodnot, nalezeno 2\n"},
    {"TenMegabyteField", [](auto& f) { f.write(parameter_file, "1\t0.5\t10\n2\t" + big_field + "x\t20\n"); },
     outcome::stops,
     report + "soubor parametry_modelu.txt, radek 2: '" + std::string(100, '7') + "...' neni cislo\n"},
    {"IdOfTwentyDigits",
     [](auto& f) {
         f.write(parameter_file, "1e20\t0.5\t10\n2\t0.7\t20\n3\t0.9\t30\n");
         f.write(descriptor_file, "100000000000000000000\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n");
     },
     outcome::runs, "",
     [](auto& f) {
         EXPECT_TRUE(f.exists("output_data/output_data_1/100000000000000000000_vazene_parametry_MD.txt"));
     }},
    {"NegativeId",
     [](auto& f) {
         f.write(parameter_file, "-5\t0.5\t10\n2\t0.7\t20\n3\t0.9\t30\n");
         f.write(descriptor_file, "-5\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n");
     },
     outcome::runs, "",
     [](auto& f) { EXPECT_TRUE(f.exists("output_data/output_data_1/-5_AND_krivky_graf_MD.GNU")); }},
    {"ValueBeyondTheDoubleRangeReadsAsInfinity",
     [](auto& f) { f.write(parameter_file, "1\t1e400\t10\n2\t0.7\t20\n3\t0.9\t30\n"); }, outcome::runs, "",
     [](auto& f) {
         // Catchment 1's first parameter is +infinity; its own weighted file
         // shows it as printf does.
         const std::string file = f.read("output_data/output_data_1/1_vazene_parametry_MD.txt");
         EXPECT_EQ(file.substr(file.find('\n') + 1, 12), "inf\t10.0000\t");
     }},
    {"NotANumberAsDescriptor",
     [](auto& f) { f.write(descriptor_file, "1\t1.0\t2.0\t3.0\n2\tNaN\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n"); }, outcome::runs,
     "",
     [](auto& f) {
         // Catchment 2 lies at NaN from every other: never a candidate.
         EXPECT_EQ(f.read("output_data/output_data_1/distance_MD_1.txt").find("2.000000\t"), std::string::npos);
     }},
    {"NotANumberAsId", [](auto& f) { f.write(parameter_file, "nan\t0.5\t10\n"); }, outcome::stops,
     report + "soubor parametry_modelu.txt, radek 1: ID povodi 'nan' neni cele cislo\n"},
    {"SettingsFileIsAFolder",
     [](auto& f) {
         fs::remove(f.path(settings_file));
         fs::create_directory(f.path(settings_file));
     },
     outcome::stops, "soubor settings_clus.txt neni obycejny soubor\n"},
    {"InputIsALinkToDevZero",
     [](auto& f) {
         fs::remove(f.path(descriptor_file));
         fs::create_symlink("/dev/zero", f.path(descriptor_file));
     },
     outcome::stops, report + parameter_lines + "soubor nenorm_deskriptory_povodi.txt neni obycejny soubor\n"},
    {"InputIsANamedPipe",
     [](auto& f) {
         fs::remove(f.path(combination_file));
         ASSERT_TRUE(make_named_pipe(f.path(combination_file)));
     },
     outcome::stops, "soubor kombinace_deskriptoru.txt neni obycejny soubor\n"},
    {"ErrorLogIsANamedPipe", [](auto& f) { ASSERT_TRUE(make_named_pipe(f.path("errors/chybove_hlaseni.txt"))); },
     outcome::stops, "chybove hlaseni\n"},
};

class BadInput : public testing::TestWithParam<bad_input> {};

TEST_P(BadInput, IsReadAsExpectedOrStopsClearly) {
    const bad_input& c = GetParam();
    const working_folder folder;
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    c.make(folder);
    const run_result result = run_tool(folder);
    switch (c.expected) {
        case outcome::as_clean: {
            EXPECT_EQ(clean().result.status, 0);
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.console, clean().result.console);
            EXPECT_TRUE(folder_contents(folder.path("output_data")) == clean().files);
            break;
        }
        case outcome::stops:
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(result.console.ends_with(c.message)) << result.console.substr(0, 2000);
            if (c.message.starts_with("pocitam")) {
                EXPECT_EQ(result.console, c.message);
            }
            break;
        case outcome::runs:
            EXPECT_EQ(result.status, 0) << result.console.substr(0, 2000);
            c.check(folder);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<bad_input>& param_info) { return param_info.param.name; });

// A console log lost on a full disk does not pass for a normal end.
TEST(BadOutput, ConsoleOnAFullDiskEndsWithStatusOne) {
    const working_folder folder;
    folder.write_inputs(settings_clus, parameters, descriptors, settings_deskriptory, combinations);
    const std::string command = "cd '" + folder.root().string() + "' && '" VYBER_DONORU_EXE "' </dev/null >/dev/full 2>stderr.txt";
    EXPECT_EQ(run_command(command), 1);
    EXPECT_EQ(folder.read("stderr.txt"), "nelze zapsat vystup na konzoli\n");
}

}  // namespace

namespace {

// The error log on a full disk: the mismatch cannot be recorded, so the run
// stops at once instead of passing the gate as if the tables agreed.
TEST(BadOutput, ErrorLogOnAFullDiskStops) {
    const working_folder folder;
    folder.write_inputs(settings_clus, parameters, "1\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n4\t4.0\t1.0\t2.0\n",
                        settings_deskriptory, combinations);
    std::filesystem::create_symlink("/dev/full", folder.path("errors/chybove_hlaseni.txt"));
    const run_result result = run_tool(folder);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.console, report + parameter_lines +
                                  "pocet povodi v souboru nenorm_deskriptory_povodi.txt: 3\n"
                                  "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: 3\n"
                                  "nelze zapsat soubor errors/chybove_hlaseni.txt\n");
}

}  // namespace
