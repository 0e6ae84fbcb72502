// The command line of hledani_deskriptoru: what it accepts and every fault,
// each with its message (docs/hledani_deskriptoru.md).

#include "hledani_deskriptoru/search_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_stop.h"
#include "data/column_names.h"

namespace {

// Feeds argument lists straight to parse_search_options and checks either the fields of the
// search_options it returns or the run_stop it throws. The first two tests take accepted command
// lines; their lists of columns go on through columns_of_list, because the parser hands them over
// before any column names are known. The refused command lines stand in one table, refused_cases,
// from which the parameterized test at the end makes one test per row, comparing the whole
// message.
TEST(SearchOptions, ModesAndTheirOptions) {
    const search_options all = parse_search_options({"--vsechny", "4", "--deskriptory=1,2,5-9", "--cast", "3/7"});
    EXPECT_EQ(all.mode, search_mode::all);
    EXPECT_EQ(all.size, 4);
    // The empty braces are the column names: with none given, the list may hold only numbers. The
    // range 5-9 includes both its ends.
    EXPECT_EQ(columns_of_list(all.pool, {}, "--deskriptory", "t.txt"), (std::vector<int>{1, 2, 5, 6, 7, 8, 9}));
    EXPECT_EQ(all.slice, 3);
    EXPECT_EQ(all.slices, 7);
    // --sloucit comes before the --vsechny it belongs to, so whether options fit together cannot
    // be judged while they are still being read one by one. The method is given in lower case and
    // kept as the upper-case tag.
    const search_options merge = parse_search_options({"--sloucit=5", "--vsechny=2", "--metoda", "ce"});
    EXPECT_EQ(merge.merge_parts, 5);
    EXPECT_EQ(merge.method_tag, "CE");
    const search_options forward = parse_search_options({"--postupne", "--max", "3", "--pracovni-slozka", "/tmp"});
    EXPECT_EQ(forward.mode, search_mode::forward);
    EXPECT_EQ(forward.max_size, 3);
    EXPECT_EQ(forward.working_folder, "/tmp");
    // Help needs no mode beside it, whereas an empty command line is refused, as the row NoMode
    // shows.
    EXPECT_TRUE(parse_search_options({"-h"}).help);
    EXPECT_EQ(parse_search_options({"--vsechny", "4", "--nejlepsich", "500"}).keep_best, 500);
    EXPECT_EQ(parse_search_options({"--vsechny", "4", "--krizove=5"}).folds, 5);
    // Zero means that no folds were asked for. It cannot be mistaken for a given value, since
    // --krizove accepts numbers from 2 only.
    EXPECT_EQ(parse_search_options({"--vsechny", "4"}).folds, 0);
}

// The options of the comparison, each implying the bootstrap (--odchylka
// alone does not), and the detail of one set.
TEST(SearchOptions, ComparisonDeviationAndDetail) {
    // Each row is a command line and whether it should switch the comparison on. Keep at least
    // three arguments in a row, because the failure messages below read arguments[2].
    const struct {
        std::vector<std::string> arguments;
        bool comparison;
    } implied[] = {
        {{"--vsechny", "2", "--odchylka", "rozpeti"}, false},
        {{"--vsechny", "2", "--srovnani"}, true},
        {{"--vsechny", "2", "--souradnice=2,3"}, true},
        {{"--vsechny", "2", "--prevzorkovani", "50"}, true},
        {{"--vsechny", "2", "--blizkost-k", "8", "--souradnice", "2,3"}, true},
        {{"--postupne", "--jistota", "0.9"}, true},
    };
    for (const auto& c : implied) {
        const search_options options = parse_search_options(c.arguments);
        EXPECT_EQ(options.comparison, c.comparison) << c.arguments[2];
        // This flag is expected for every row, --odchylka included, so it records that such an
        // option was given, while comparison tells whether the bootstrap is to run.
        EXPECT_TRUE(options.comparison_options_given) << c.arguments[2];
    }
    const search_options forward =
        parse_search_options({"--postupne", "--jistota=1", "--souradnice", "2,3", "--prevzorkovani", "7"});
    // The upper bound 1 is itself allowed; the rows CertaintyZero and CertaintyAboveOne hold the
    // values refused on either side. 1.0 is exact in a double, so plain equality will do.
    EXPECT_EQ(forward.certainty, 1.0);
    // coordinates has to be dereferenced, which is valid here because --souradnice was on this
    // command line.
    EXPECT_EQ(columns_of_list(*forward.coordinates, {}, "--souradnice", "t.txt"), (std::vector<int>{2, 3}));
    EXPECT_EQ(forward.resamples, 7);
    // --blizkost-k is accepted only together with --souradnice; the row
    // ProximityDonorsWithoutCoordinates drops them and is refused.
    EXPECT_EQ(parse_search_options({"--vsechny", "2", "--blizkost-k=8", "--souradnice", "2,3"}).proximity_donors, 8);
    EXPECT_FALSE(parse_search_options({"--vsechny", "2"}).comparison_options_given);

    // --odchylka and --metoda go with --detail too, unlike --deskriptory, --krizove and
    // --prevzorkovani, which the table below refuses there.
    const search_options detail = parse_search_options({"--detail", "6,1-2", "--odchylka", "rozpeti", "--metoda", "CE"});
    EXPECT_EQ(detail.mode, search_mode::detail);
    // In the order given; the search takes the set ascending once the names are looked up.
    EXPECT_EQ(columns_of_list(detail.detail, {}, "--detail", "t.txt"), (std::vector<int>{6, 1, 2}));
    EXPECT_EQ(detail.deviations, deviation_kind::spread);

    // Location has to be asked for by --poloha. Coordinates alone, as in the next check, turn on
    // the comparison but leave location false.
    EXPECT_TRUE(parse_search_options({"--postupne", "--poloha", "--souradnice", "2,3"}).location);
    EXPECT_FALSE(parse_search_options({"--vsechny", "2", "--souradnice", "2,3"}).location);
    // The item polohax2 in the set is what lets --detail take --souradnice; with the plain set 1,2
    // the same option is refused in the row DetailWithComparison.
    EXPECT_EQ(parse_search_options({"--detail", "1,polohax2", "--souradnice", "2,3"}).mode, search_mode::detail);
}

// One command line and the full text it must be refused with, newline included. The name becomes
// part of a test name, so it has to be unique in the table and made of letters and digits.
struct refused_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// refused_case. Without it a failing case would be printed as raw bytes.
void PrintTo(const refused_case& c, std::ostream* out) { *out << c.name; }

// A row should hold a single fault, or its message would depend on which check comes first. Bounds
// are tested close to the edge: 4/3 for a slice, 1 for folds that start at 2, 100001 for a limit
// of 100000. Messages on options that do not go together carry no pointer to --help.
const refused_case refused_cases[] = {
    {"NoMode", {}, "zadejte --vsechny N nebo --postupne (napoveda: hledani_deskriptoru --help)\n"},
    {"BothModes", {"--vsechny", "2", "--postupne"}, "volby --vsechny a --postupne nelze spojit\n"},
    {"SizeZero", {"--vsechny", "0"}, "volba --vsechny: '0' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"SizeNotANumber", {"--vsechny=ctyri"},
     "volba --vsechny: 'ctyri' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"SizeMissing", {"--vsechny"}, "volba --vsechny vyzaduje hodnotu (napoveda: hledani_deskriptoru --help)\n"},
    {"MaxNotANumber", {"--postupne", "--max", "-1"},
     "volba --max: '-1' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"MaxWithoutForward", {"--vsechny", "2", "--max", "3"}, "volba --max patri k --postupne\n"},
    {"SliceWithoutAll", {"--postupne", "--cast", "1/2"}, "volba --cast patri k --vsechny N\n"},
    {"SliceBeyondSlices", {"--vsechny", "2", "--cast", "4/3"},
     "volba --cast: '4/3' neni I/K s celymi cisly 1 <= I <= K (napoveda: hledani_deskriptoru --help)\n"},
    {"SliceWithoutSlash", {"--vsechny", "2", "--cast", "3"},
     "volba --cast: '3' neni I/K s celymi cisly 1 <= I <= K (napoveda: hledani_deskriptoru --help)\n"},
    {"SliceAndMerge", {"--vsechny", "2", "--cast", "1/2", "--sloucit", "2"}, "volby --cast a --sloucit nelze spojit\n"},
    {"MergeWithoutAll", {"--postupne", "--sloucit", "2"}, "volba --sloucit patri k --vsechny N\n"},
    {"BestWithoutAll", {"--postupne", "--nejlepsich", "10"}, "volba --nejlepsich patri k --vsechny N\n"},
    {"BestZero", {"--vsechny", "2", "--nejlepsich", "0"},
     "volba --nejlepsich: '0' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"EmptyPool", {"--vsechny", "2", "--deskriptory="},
     "volba --deskriptory: '' neni seznam sloupcu jako 1,2,5-9 (napoveda: hledani_deskriptoru --help)\n"},
    {"MalformedPool", {"--vsechny", "2", "--deskriptory", "1,,3"},
     "volba --deskriptory: '1,,3' neni seznam sloupcu jako 1,2,5-9 (napoveda: hledani_deskriptoru --help)\n"},
    {"ReversedRange", {"--vsechny", "2", "--deskriptory", "9-5"},
     "volba --deskriptory: '9-5' neni seznam sloupcu jako 1,2,5-9 (napoveda: hledani_deskriptoru --help)\n"},
    {"UnknownMethod", {"--vsechny", "2", "--metoda", "KGE"}, "neznama metoda 'KGE': zadejte MD nebo CE\n"},
    {"CertaintyZero", {"--postupne", "--jistota", "0"},
     "volba --jistota: '0' neni cislo vetsi nez 0 a nejvyse 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"CertaintyAboveOne", {"--postupne", "--jistota=1.5"},
     "volba --jistota: '1.5' neni cislo vetsi nez 0 a nejvyse 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"CertaintyNan", {"--postupne", "--jistota", "nan"},
     "volba --jistota: 'nan' neni cislo vetsi nez 0 a nejvyse 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"CertaintyWithoutForward", {"--vsechny", "2", "--jistota", "0.9"}, "volba --jistota patri k --postupne\n"},
    {"DeviationUnknown", {"--vsechny", "2", "--odchylka", "abs"},
     "volba --odchylka: 'abs' neni procenta ani rozpeti (napoveda: hledani_deskriptoru --help)\n"},
    {"ResamplesZero", {"--vsechny", "2", "--prevzorkovani", "0"},
     "volba --prevzorkovani: '0' neni cele cislo od 1 (napoveda: hledani_deskriptoru --help)\n"},
    {"CoordinatesOne", {"--vsechny", "2", "--souradnice", "2"},
     "volba --souradnice: '2' nejsou dva sloupce deskriptoru SIRKA,DELKA (napoveda: hledani_deskriptoru --help)\n"},
    {"DetailAndAll", {"--detail", "1,2", "--vsechny", "2"}, "volbu --detail nelze spojit s --vsechny ani --postupne\n"},
    {"DetailMalformed", {"--detail", "1,,2"},
     "volba --detail: '1,,2' neni seznam sloupcu jako 1,2,5-9 (napoveda: hledani_deskriptoru --help)\n"},
    {"DetailWithComparison", {"--detail", "1,2", "--souradnice", "2,3"},
     "volba --souradnice patri k --vsechny N nebo --postupne\n"},
    {"DetailWithPool", {"--detail", "1,2", "--deskriptory", "1-6"},
     "volba --deskriptory patri k --vsechny N nebo --postupne\n"},
    {"FoldsOne", {"--vsechny", "2", "--krizove", "1"},
     "volba --krizove: '1' neni cele cislo od 2 (napoveda: hledani_deskriptoru --help)\n"},
    {"FoldsNotANumber", {"--vsechny", "2", "--krizove=pet"},
     "volba --krizove: 'pet' neni cele cislo od 2 (napoveda: hledani_deskriptoru --help)\n"},
    {"FoldsWithForward", {"--postupne", "--krizove", "5"}, "volba --krizove patri k --vsechny N\n"},
    {"FoldsWithDetail", {"--detail", "1,2", "--krizove", "5"}, "volba --krizove patri k --vsechny N\n"},
    {"FoldsWithSlice", {"--vsechny", "2", "--cast", "1/2", "--krizove", "5"},
     "volbu --krizove nelze spojit s --cast ani --sloucit (casti nenesou skore skupin)\n"},
    {"FoldsWithMerge", {"--vsechny", "2", "--sloucit", "2", "--krizove", "5"},
     "volbu --krizove nelze spojit s --cast ani --sloucit (casti nenesou skore skupin)\n"},
    {"ProximityDonorsWithoutCoordinates", {"--vsechny", "2", "--blizkost-k", "8"},
     "volba --blizkost-k potrebuje --souradnice SIRKA,DELKA (sloupce zemepisne sirky a delky)\n"},
    {"ResamplesBeyondTheLimit", {"--postupne", "--prevzorkovani", "100001"},
     "volba --prevzorkovani: 100001 prevzorkovani je prilis mnoho, nejvyse 100000 (napoveda: hledani_deskriptoru "
     "--help)\n"},
    {"LocationWithoutCoordinates", {"--vsechny", "2", "--poloha"},
     "volba --poloha potrebuje --souradnice SIRKA,DELKA (sloupce zemepisne sirky a delky)\n"},
    {"LocationWithSlice", {"--vsechny", "2", "--poloha", "--souradnice", "2,3", "--cast", "1/2"},
     "volbu --poloha nelze spojit s --cast ani --sloucit\n"},
    {"LocationWithMerge", {"--vsechny", "2", "--poloha", "--souradnice", "2,3", "--sloucit", "2"},
     "volbu --poloha nelze spojit s --cast ani --sloucit\n"},
    {"LocationWithDetail", {"--detail", "1,polohax2", "--poloha", "--souradnice", "2,3"},
     "volba --poloha patri k --vsechny N nebo --postupne\n"},
    // A set with location takes the coordinates, but no other option of the comparison.
    {"LocatedDetailWithResamples", {"--detail", "1,polohax2", "--souradnice", "2,3", "--prevzorkovani", "9"},
     "volba --prevzorkovani patri k --vsechny N nebo --postupne\n"},
    {"UnknownOption", {"--vse", "2"}, "neznama volba '--vse' (napoveda: hledani_deskriptoru --help)\n"},
    {"StrayArgument", {"--postupne", "4"}, "nadbytecny argument '4' (napoveda: hledani_deskriptoru --help)\n"},
};

// Adds nothing of its own; it gives the cases a suite name and the test its GetParam.
class SearchOptionsRefused : public testing::TestWithParam<refused_case> {};

TEST_P(SearchOptionsRefused, WithItsMessage) {
    try {
        parse_search_options(GetParam().arguments);
        // Reached only when the parser returns. FAIL records the failure and leaves the test, and
        // the handler below is not entered. An exception of another type is not caught here, so
        // GoogleTest reports it as a failure.
        FAIL() << "accepted";
    } catch (const run_stop& stop) {
        EXPECT_EQ(stop.message, GetParam().message);
        // A refused command line must also end without the pause that a run_stop can ask for.
        EXPECT_FALSE(stop.pause);
    }
}

// Names each case by its row instead of its index, as in
// Cases/SearchOptionsRefused.WithItsMessage/NoMode, so a single row can be picked with a filter
// and keeps its name when rows are added. ValuesIn takes the whole table, so a new row needs no
// change here.
INSTANTIATE_TEST_SUITE_P(Cases, SearchOptionsRefused, testing::ValuesIn(refused_cases),
                         [](const testing::TestParamInfo<refused_case>& param_info) { return param_info.param.name; });

}  // namespace
