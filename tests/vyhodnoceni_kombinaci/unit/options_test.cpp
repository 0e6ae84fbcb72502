// The command line: both spellings of an option with a value, and every error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_stop.h"
#include "ranking/comparison.h"
#include "vyhodnoceni_kombinaci/evaluation_options.h"

namespace {

// One command line that must parse, with the three option values expected from it. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct accepted_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string method_tag;
    std::string working_folder;
    bool help;
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const accepted_case& c, std::ostream* out) { *out << c.name; }

// An empty method_tag means that no method was given, and the working folder defaults to ".".
// FolderBothForms checks two rules at once: the later option replaces "a b", and only the first
// equals sign separates name from value, leaving "/tmp/x=y". HelpLong shows that --help keeps the
// method read before it.
const accepted_case accepted_cases[] = {
    {"Nothing", {}, "", ".", false},
    {"MethodSeparate", {"--metoda", "CE"}, "CE", ".", false},
    {"MethodAttached", {"--metoda=MD"}, "MD", ".", false},
    {"MethodLowerCase", {"--metoda", "ce"}, "CE", ".", false},
    {"FolderBothForms", {"--pracovni-slozka", "a b", "--pracovni-slozka=/tmp/x=y"}, "", "/tmp/x=y", false},
    {"LaterRepetitionWins", {"--metoda=CE", "--metoda", "MD"}, "MD", ".", false},
    {"HelpLong", {"--metoda", "CE", "--help"}, "CE", ".", true},
    {"HelpShort", {"-h"}, "", ".", true},
};

// The parametrised cases run under the prefix Cases/EvaluationOptions, apart from the plain
// TEST(EvaluationOptions, ...) tests below, which do not use this class.
class EvaluationOptions : public testing::TestWithParam<accepted_case> {};

TEST_P(EvaluationOptions, Accepted) {
    const accepted_case& c = GetParam();
    // No exception is expected here: one thrown for an accepted command line escapes the body and
    // fails the case.
    const evaluation_options options = parse_options(c.arguments);
    EXPECT_EQ(options.method_tag, c.method_tag);
    EXPECT_EQ(options.working_folder, c.working_folder);
    EXPECT_EQ(options.help, c.help);
}

// The lambda names each instance after its case; without it GoogleTest would number them, and
// inserting a case would rename those after it.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluationOptions, testing::ValuesIn(accepted_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A command line that must be refused, with the whole message expected, including its closing line
// end.
struct refused_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const refused_case& c, std::ostream* out) { *out << c.name; }

// Messages are compared in full, so a change of wording in the parser must be repeated here.
// UnknownWithValue expects the option quoted without its value, and ValueIsAnOption expects a
// following option not to be swallowed as a value. The two large resample counts fail differently:
// 99999999999 does not fit an int and is no valid number, while 2147483647 is read and then
// exceeds the limit of 100000.
const refused_case refused_cases[] = {
    {"UnknownLong", {"--metod", "MD"}, "neznama volba '--metod' (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"UnknownWithValue", {"--slozka=x"}, "neznama volba '--slozka' (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"UnknownShort", {"-m"}, "neznama volba '-m' (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ValueMissingAtEnd", {"--metoda"}, "volba --metoda vyzaduje hodnotu (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ValueIsAnOption",
     {"--pracovni-slozka", "--metoda", "MD"},
     "volba --pracovni-slozka vyzaduje hodnotu (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"EmptyFolder", {"--pracovni-slozka="},
     "volba --pracovni-slozka vyzaduje hodnotu (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"HelpWithValue", {"--help=1"}, "volba --help nema hodnotu (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"MethodUnknown", {"--metoda", "NSE"}, "neznama metoda 'NSE': zadejte MD nebo CE\n"},
    {"MethodByNumber", {"--metoda=1"}, "neznama metoda '1': zadejte MD nebo CE\n"},
    {"StrayArgument", {"MD"}, "nadbytecny argument 'MD' (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ComparisonWithValue", {"--srovnani=1"}, "volba --srovnani nema hodnotu (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"DeviationUnknown", {"--odchylka", "absolutni"},
     "volba --odchylka: 'absolutni' neni procenta ani rozpeti (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"DeviationUpperCase", {"--odchylka=Rozpeti"},
     "volba --odchylka: 'Rozpeti' neni procenta ani rozpeti (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ResamplesZero", {"--prevzorkovani", "0"},
     "volba --prevzorkovani: '0' neni cele cislo od 1 (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ResamplesNotWhole", {"--prevzorkovani=1e3"},
     "volba --prevzorkovani: '1e3' neni cele cislo od 1 (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ProximityDonorsZero", {"--blizkost-k", "0"},
     "volba --blizkost-k: '0' neni cele cislo od 1 (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ProximityDonorsNotWhole", {"--blizkost-k=2.5"},
     "volba --blizkost-k: '2.5' neni cele cislo od 1 (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"ResamplesBeyondInt", {"--prevzorkovani=99999999999"},
     "volba --prevzorkovani: '99999999999' neni cele cislo od 1 (napoveda: vyhodnoceni_kombinaci --help)\n"},
    // 2^31 - 1 resamples would run for hours: the limit is stated.
    {"ResamplesBeyondTheLimit", {"--prevzorkovani", "100001"},
     "volba --prevzorkovani: 100001 prevzorkovani je prilis mnoho, nejvyse 100000 (napoveda: vyhodnoceni_kombinaci "
     "--help)\n"},
    {"ResamplesAtMost", {"--prevzorkovani=2147483647"},
     "volba --prevzorkovani: 2147483647 prevzorkovani je prilis mnoho, nejvyse 100000 (napoveda: "
     "vyhodnoceni_kombinaci --help)\n"},
    // Spatial proximity takes the coordinates.
    {"ProximityDonorsWithoutCoordinates", {"--blizkost-k", "3"},
     "volba --blizkost-k potrebuje --souradnice SIRKA,DELKA (sloupce zemepisne sirky a delky)\n"},
    // A value with a line end or a tab is quoted with them escaped: one line.
    {"ProximityDonorsOverTwoLines", {"--blizkost-k", "3\n4"},
     "volba --blizkost-k: '3\\n4' neni cele cislo od 1 (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"CoordinatesSameColumn", {"--souradnice", "lat,lat"},
     "volba --souradnice: 'lat,lat' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"CoordinatesOne", {"--souradnice", "2"},
     "volba --souradnice: '2' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"CoordinatesThree", {"--souradnice", "2,3,4"},
     "volba --souradnice: '2,3,4' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"CoordinatesZero", {"--souradnice=0,3"},
     "volba --souradnice: '0,3' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"CoordinatesEmpty", {"--souradnice=2,"},
     "volba --souradnice: '2,' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: vyhodnoceni_kombinaci --help)\n"},
    {"CoordinatesRange", {"--souradnice=2-3,4"},
     "volba --souradnice: '2-3,4' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: vyhodnoceni_kombinaci --help)\n"},
};

// A second fixture class is needed because TestWithParam carries a single parameter type.
class EvaluationOptionsRefused : public testing::TestWithParam<refused_case> {};

TEST_P(EvaluationOptionsRefused, WithItsMessage) {
    try {
        parse_options(GetParam().arguments);
        // Reached only if parse_options returns. FAIL records the failure and returns from the
        // test without throwing run_stop, so the handler below cannot hide it.
        FAIL() << "accepted";
    } catch (const run_stop& error) {
        EXPECT_EQ(error.message, GetParam().message);
    }
}

// The options of the comparison and of the scaled deviation; --souradnice
// and --prevzorkovani imply --srovnani, --odchylka does not.
TEST(EvaluationOptions, ComparisonAndDeviation) {
    // With no arguments, each field checked must hold its default; this object is used again below
    // for proximity_donors.
    const evaluation_options none = parse_options({});
    EXPECT_FALSE(none.comparison);
    EXPECT_FALSE(none.comparison_options_given);
    EXPECT_FALSE(none.coordinates.has_value());
    EXPECT_EQ(none.resamples, 1000);
    EXPECT_EQ(none.deviations, deviation_kind::percent);

    // The leading plus is accepted, so "+2" gives column 2. Neither option is --srovnani, yet
    // comparison must come out true.
    const evaluation_options coordinates = parse_options({"--souradnice=+2,16", "--prevzorkovani", "250"});
    EXPECT_TRUE(coordinates.comparison);
    // These two are ASSERTs because the lines after them dereference the optional and index the
    // vector, which is undefined if either is empty.
    ASSERT_TRUE(coordinates.coordinates.has_value());
    ASSERT_EQ(coordinates.coordinates->size(), 2u);
    EXPECT_EQ((*coordinates.coordinates)[0].first, 2);
    EXPECT_EQ((*coordinates.coordinates)[1].first, 16);
    EXPECT_EQ(coordinates.resamples, 250);
    // Names are looked up once the descriptor table is read.
    const evaluation_options named = parse_options({"--souradnice", "lat,16"});
    // A name and a number may be mixed in one value: "lat" is kept as a name while 16 is already a
    // column number.
    ASSERT_TRUE(named.coordinates.has_value());
    EXPECT_EQ((*named.coordinates)[0].name, "lat");
    EXPECT_EQ((*named.coordinates)[1].first, 16);

    // 1 is the lowest count accepted; 0 is among the refused cases.
    EXPECT_TRUE(parse_options({"--prevzorkovani", "1"}).comparison);
    // 0 can stand for "not given" because the command line refuses it as a value.
    EXPECT_EQ(none.proximity_donors, 0);  // max_darcu, else 5
    // --blizkost-k comes before the coordinates it needs, so their presence can be judged only
    // after all arguments are read.
    const evaluation_options donors = parse_options({"--blizkost-k", "3", "--souradnice", "2,3"});
    EXPECT_TRUE(donors.comparison);
    EXPECT_EQ(donors.proximity_donors, 3);
    const evaluation_options spread = parse_options({"--odchylka", "rozpeti"});
    EXPECT_FALSE(spread.comparison);
    // comparison_options_given is the wider flag: --odchylka sets it and leaves comparison false.
    EXPECT_TRUE(spread.comparison_options_given);
    EXPECT_EQ(spread.deviations, deviation_kind::spread);
    // The last --odchylka wins, even when it goes back to the default.
    EXPECT_EQ(parse_options({"--odchylka=rozpeti", "--odchylka=procenta"}).deviations, deviation_kind::percent);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationOptionsRefused, testing::ValuesIn(refused_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace

// k of spatial proximity with k donors: --blizkost-k, else max_darcu where
// the rules set it above 0, else 5.
TEST(EvaluationOptions, ProximityDonorsFromTheOptionOrTheRules) {
    // The first argument is the option's value, 0 when absent. With 0, capped gives its max_donors
    // of 2, while uncapped, whose rules are in use but set no maximum, falls back to 5 just as
    // none does.
    donor_rules none;
    donor_rules capped;
    capped.in_use = true;
    capped.settings.max_donors = 2;
    donor_rules uncapped;
    uncapped.in_use = true;
    EXPECT_EQ(proximity_donors_of(0, none), 5);
    EXPECT_EQ(proximity_donors_of(0, capped), 2);
    EXPECT_EQ(proximity_donors_of(0, uncapped), 5);
    // The option is not clipped by the rules: 7 stays 7 although max_donors is 2.
    EXPECT_EQ(proximity_donors_of(7, capped), 7);
}
