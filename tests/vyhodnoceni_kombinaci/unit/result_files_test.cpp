// Reading the deviation and donor-count files that a run appends to.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/run_stop.h"
#include "vyhodnoceni_kombinaci/result_files.h"

namespace {

// Nothing here opens these paths: the readers get their text as a string, and the path serves to
// name the file in the expected messages.
const std::string deviation_path = "output_data/output_data_1/odchylky_pro_vsechna_ungage_povodi_MD.txt";
const std::string donor_path = "output_data/output_data_1/pocet_povodi_MD.txt";

// Returns the message of the run_stop, or "no error" when the text is accepted, so a text that
// wrongly passes shows up as a readable mismatch. The origin is taken by value: what the reader
// records in it stays in this call. The default one has no parameter count fixed yet.
std::string error_of_deviations(const std::string& text, parameter_count_origin origin = {}) {
    deviation_rows rows;
    try {
        read_deviation_text(text, deviation_path, origin, rows);
    } catch (const run_stop& error) {
        return error.message;
    }
    return "no error";
}

// The counterpart for donor counts. It takes no origin, since a line here is one ID and one count,
// with no number of parameters to agree on.
std::string error_of_donor_counts(const std::string& text) {
    donor_count_rows rows;
    try {
        read_donor_count_text(text, donor_path, rows);
    } catch (const run_stop& error) {
        return error.message;
    }
    return "no error";
}

TEST(EvaluationDeviationFile, KeepsTheLatestLineOfEachIdInFirstAppearanceOrder) {
    // Run 1 wrote targets 5 and 7, run 2 wrote 7, 5 and 9 (a blank line and a
    // CRLF line end between them do not matter).
    const std::string text =
        "5.0000\t1.0000\t2.0000\t\n"
        "7.0000\t-nan\t-nan\t\n"
        "\n"
        "7.0000\t3.5000\tinf\t\r\n"
        "5.0000\t0.0000\tnan\t\n"
        "9.0000\t12.2500\t-inf\t";
    // Starts empty, so the first line read fixes the count of 2 checked below.
    parameter_count_origin origin;
    deviation_rows rows;
    read_deviation_text(text, deviation_path, origin, rows);

    EXPECT_EQ(rows.parameter_count, 2);
    // Five lines with data for three IDs: the earlier lines of 5 and 7 are passed over, and the
    // blank line does not count.
    EXPECT_EQ(rows.passed_over, 2);
    ASSERT_EQ(rows.ids, (std::vector<double>{5.0, 7.0, 9.0}));
    // Values lie target after target in the order of ids: parameter p of target i is at i * 2 + p.
    ASSERT_EQ(rows.values.size(), 6u);
    EXPECT_EQ(rows.values[0], 0.0);
    EXPECT_TRUE(std::isnan(rows.values[1]));
    EXPECT_EQ(rows.values[2], 3.5);
    EXPECT_EQ(rows.values[3], INFINITY);
    EXPECT_EQ(rows.values[4], 12.25);
    EXPECT_EQ(rows.values[5], -INFINITY);
    EXPECT_EQ(origin.count, 2);
    EXPECT_EQ(origin.line, 1);

    // Read again into the same rows: nothing of the first text remains.
    read_deviation_text("5.0000\t8.0000\t9.0000\t\n", deviation_path, origin, rows);
    // The origin still holds the count of 2 from the first text, so this line too needs two
    // parameters.
    EXPECT_EQ(rows.ids, (std::vector<double>{5.0}));
    EXPECT_EQ(rows.values, (std::vector<double>{8.0, 9.0}));
    EXPECT_EQ(rows.passed_over, 0);
}

// Plain decimals are read by a short path of their own; every form must give
// the double that a full decimal read gives.
TEST(EvaluationDeviationFile, ReadsEveryNumberFormAsStrtodDoes) {
    // Among them are 17 significant digits, too many for a double to hold as a whole number, a
    // negative zero, and 1e400, which strtod turns into infinity.
    const char* const tokens[] = {"0.1000",      "123.4567",          "99999999999.9999", "1234567890123.4567",
                                  "0.30000000000000004", "-0.0000", "1e3",    "+4",
                                  ".5",          "12.",               "2.5E-3",           "1e400"};
    for (const char* token : tokens) {
        parameter_count_origin origin;
        deviation_rows rows;
        read_deviation_text(std::string("1\t") + token + "\n", deviation_path, origin, rows);
        ASSERT_EQ(rows.values.size(), 1u) << token;
        const double expected = std::strtod(token, nullptr);
        EXPECT_EQ(rows.values[0], expected) << token;
        // 0.0 and -0.0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(rows.values[0]), std::signbit(expected)) << token;
    }
}

struct error_case {
    const char* name;
    std::string text;
    std::string message;
};

// GoogleTest finds this by the argument's namespace and prints the case by its name; it has to
// stay in the namespace of error_case.
void PrintTo(const error_case& c, std::ostream* out) { *out << c.name; }

const error_case deviation_errors[] = {
    {"NotANumber", "1.0000\t2.0000\t\n2.0000\t3,5000\t\n",
     "soubor " + deviation_path + ", radek 2: '3,5000' neni cislo\n"},
    {"IdNotANumber", "\nx1\t2.0000\t\n", "soubor " + deviation_path + ", radek 2: 'x1' neni cislo\n"},
    {"IdNotWhole", "1.5000\t2.0000\t\n", "soubor " + deviation_path + ", radek 1: ID povodi '1.5000' neni cele cislo\n"},
    {"IdNan", "-nan\t2.0000\t\n", "soubor " + deviation_path + ", radek 1: ID povodi '-nan' neni cele cislo\n"},
    {"IdAlone", "1.0000\t2.0000\t\n2.0000\t\n",
     "soubor " + deviation_path + ", radek 2: za ID povodi chybi odchylky parametru\n"},
    {"MoreParametersThanFirstLine", "1.0000\t2.0000\t3.0000\t\n\n2.0000\t2.0000\t3.0000\t4.0000\t\n",
     "soubor " + deviation_path + ", radek 3: nalezeno 3 parametru, ocekavano 2 jako na radku 1 souboru " +
         deviation_path + "\n"},
};

// Empty on purpose: a fixture of its own ties this table to its own test.
class EvaluationDeviationFileError : public testing::TestWithParam<error_case> {};

TEST_P(EvaluationDeviationFileError, NamesFileAndLine) {
    EXPECT_EQ(error_of_deviations(GetParam().text), GetParam().message);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluationDeviationFileError, testing::ValuesIn(deviation_errors),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(EvaluationDeviationFile, ParameterCountIsFixedByTheFirstFileRead) {
    const parameter_count_origin origin{3, 4, "output_data/output_data_2/odchylky_pro_vsechna_ungage_povodi_MD.txt"};
    EXPECT_EQ(error_of_deviations("1.0000\t2.0000\t3.0000\t\n", origin),
              "soubor " + deviation_path + ", radek 1: nalezeno 2 parametru, ocekavano 3 jako na radku 4 souboru " +
                  origin.path + "\n");
}

TEST(EvaluationDonorCountFile, KeepsTheLatestCountOfEachId) {
    donor_count_rows rows;
    // ID 12 first has 0, then 2: it keeps its first place with the later count. The last line
    // needs no newline.
    read_donor_count_text("12\t 0\n13\t 4\n\n12\t 2\r\n14\t 0", donor_path, rows);
    EXPECT_EQ(rows.ids, (std::vector<double>{12.0, 13.0, 14.0}));
    EXPECT_EQ(rows.counts, (std::vector<int>{2, 4, 0}));
    EXPECT_EQ(rows.passed_over, 1);
}

// A space parts fields as a tab does, so "4 1" makes three values with the ID. A count must be
// written as a whole number: "1.0" is refused, while an ID such as "1.0000" is accepted in the
// deviation file.
const error_case donor_errors[] = {
    {"ThreeFields", "12\t 0\n13\t 4 1\n",
     "soubor " + donor_path + ", radek 2: ocekavano ID povodi a pocet daru, nalezeno 3 hodnot\n"},
    {"OnlyId", "12\n", "soubor " + donor_path + ", radek 1: ocekavano ID povodi a pocet daru, nalezeno 1 hodnot\n"},
    {"CountNegative", "12\t -1\n", "soubor " + donor_path + ", radek 1: pocet daru '-1' neni cele nezaporne cislo\n"},
    {"CountWithPoint", "12\t 1.0\n", "soubor " + donor_path + ", radek 1: pocet daru '1.0' neni cele nezaporne cislo\n"},
    {"IdNotWhole", "12.5\t 1\n", "soubor " + donor_path + ", radek 1: ID povodi '12.5' neni cele cislo\n"},
};

class EvaluationDonorCountFileError : public testing::TestWithParam<error_case> {};

TEST_P(EvaluationDonorCountFileError, NamesFileAndLine) {
    EXPECT_EQ(error_of_donor_counts(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationDonorCountFileError, testing::ValuesIn(donor_errors),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
