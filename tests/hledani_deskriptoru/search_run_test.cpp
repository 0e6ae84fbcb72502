// Whole searches of the built hledani_deskriptoru on the example folder,
// against what vyber_donoru and vyhodnoceni_kombinaci give for the same
// combinations from their files, and against themselves: a search sliced and
// merged, forward selection against every search of all combinations
// (docs/hledani_deskriptoru.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/geojson_check.h"
#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string search_exe = HLEDANI_DESKRIPTORU_EXE;

// The example working folder with the given run settings.
void copy_example(const working_folder& folder, const std::string& settings) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
    folder.write("settings/settings_clus.txt", settings);
}

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(search_exe, folder.root(), arguments);
}

// The combinations of 3 of the descriptors 1..6, in lexicographic order, as a
// combination list.
std::string three_of_six() {
    std::string list;
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            for (int c = b + 1; c <= 6; ++c)
                list += std::to_string(a) + "\t" + std::to_string(b) + "\t" + std::to_string(c) + "\n";
    return list;
}

const std::string md_settings = "1 2.0 1 2.0 1 0.9 0.2 1 0\n";
const std::string ce_settings = "1 2.0 1 2.0 2 0.5 0.2 1 0\n";

// For every combination of a pool of 6 descriptors taken 3 at a time, the
// search's ranking file is, to the byte, the evaluation's of the files that
// vyber_donoru writes for the same 20 combinations listed in the same order:
// scores, shares and every per-parameter figure as printed.
TEST(SearchRun, SameNumbersAsTheFileBasedPath) {
    for (const auto& [settings, tag] : {std::pair{md_settings, "MD"}, std::pair{ce_settings, "CE"}}) {
        const working_folder folder;
        copy_example(folder, settings);
        folder.write("settings/kombinace_deskriptoru.txt", three_of_six());
        folder.write("settings/settings_deskriptory.txt", "3 6\n");
        const program_run searched = search(folder, {"--vsechny", "3", "--deskriptory", "1-6"});
        ASSERT_EQ(searched.status, 0) << searched.err;
        ASSERT_EQ(run_tool(folder).status, 0);
        const program_run evaluated = run_program(VYHODNOCENI_KOMBINACI_EXE, folder.root(), {});
        ASSERT_EQ(evaluated.status, 0) << evaluated.err;
        const std::string ranking = folder.read(std::string("output_data/vyhodnoceni_") + tag + ".txt");
        EXPECT_EQ(folder.read(std::string("output_data/hledani_") + tag + "/vsechny_3.txt"), ranking) << tag;
        EXPECT_EQ(std::count(ranking.begin(), ranking.end(), '\n'), 21) << tag;
    }
}

// The same under the donor rules, with the calibration efficiencies of the
// data set: catchments below min_ucinnost_darce are no donors (the search's
// targets are then rows of the whole table, not of the pool), targets below
// min_ucinnost_cile count in no score, and a target keeps at most 3 donors.
// With the comparison's options, the ranking with its intervals and shares
// and the comparison file are also the evaluation's, to the byte.
TEST(SearchRun, SameNumbersAsTheFileBasedPathUnderTheDonorRules) {
    const working_folder folder;
    copy_example(folder, md_settings);
    folder.write("settings/kombinace_deskriptoru.txt", three_of_six());
    folder.write("settings/settings_deskriptory.txt", "3 6\n");
    fs::copy_file(fs::path(VYBER_DONORU_SOURCE_DIR) / "bench/data/nse_gr4jcn.txt",
                  folder.path("input_data/ucinnost_kalibrace.txt"));
    folder.write("settings/settings_darci.txt", "0.6\n0.65\n3\n");
    const run_result run = run_tool(folder);
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> option_sets[] = {
        {},
        {"--souradnice", "2,3", "--prevzorkovani", "200"},
        {"--odchylka", "rozpeti", "--srovnani", "--prevzorkovani", "200"},
    };
    for (const std::vector<std::string>& options : option_sets) {
        std::vector<std::string> arguments{"--vsechny", "3", "--deskriptory", "1-6"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const program_run searched = search(folder, arguments);
        ASSERT_EQ(searched.status, 0) << searched.err;
        const program_run evaluated = run_program(VYHODNOCENI_KOMBINACI_EXE, folder.root(), options);
        ASSERT_EQ(evaluated.status, 0) << evaluated.err;

        // The rules' two lines as vyber_donoru prints them, after the cross-check.
        const std::size_t rules = run.console.find("pravidla darcu");
        ASSERT_NE(rules, std::string::npos);
        const std::string rule_lines = run.console.substr(rules, run.console.find("testovane") - rules);
        EXPECT_NE(searched.out.find("nenorm_deskriptory_povodi.txt: 16\n" + rule_lines + "hledani deskriptoru"),
                  std::string::npos)
            << searched.out;
        EXPECT_EQ(folder.read("output_data/hledani_MD/vsechny_3.txt"), folder.read("output_data/vyhodnoceni_MD.txt"))
            << options.size();
        if (options.empty()) continue;
        EXPECT_EQ(folder.read("output_data/hledani_MD/srovnani_3.txt"),
                  folder.read("output_data/vyhodnoceni_MD_srovnani.txt"))
            << options.size();
        // The console's table of the schemes too.
        const std::string table = evaluated.out.substr(evaluated.out.find("srovnani se zakladnimi schematy"));
        EXPECT_NE(searched.out.find(table.substr(0, table.find("\n\n"))), std::string::npos) << searched.out;
        // With the coordinates, the same targets' GeoJSON (docs/maps.md, "Maps and GeoJSON").
        const bool mapped = options.front() == "--souradnice";
        EXPECT_EQ(searched.out.find("vsechny_3_cile.geojson") != std::string::npos, mapped);
        if (!mapped) continue;
        const std::string geojson = folder.read("output_data/hledani_MD/vsechny_3_cile.geojson");
        EXPECT_EQ(geojson, folder.read("output_data/vyhodnoceni_MD_cile.geojson"));
        EXPECT_EQ(geojson_faults(geojson), "");
    }
}

std::map<std::string, std::string> final_files(const working_folder& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : {"vsechny_3.txt", "vsechny_3.html", "nejlepsi_kombinace_3.txt", "srovnani_3.txt",
                             "deskriptory_3.txt", "vsechny_3_cile.geojson"})
        if (folder.exists(std::string("output_data/hledani_MD/") + name))
            files[name] = folder.read(std::string("output_data/hledani_MD/") + name);
    return files;
}

// Slices computed apart and merged give the whole search's files to the byte.
TEST(SearchRun, SlicedAndMergedIsTheWholeSearch) {
    const working_folder whole;
    copy_example(whole, md_settings);
    ASSERT_EQ(search(whole, {"--vsechny", "3", "--deskriptory", "1-6"}).status, 0);
    for (const int slices : {1, 3, 7}) {
        const working_folder sliced;
        copy_example(sliced, md_settings);
        for (int slice = slices; slice >= 1; --slice) {
            const program_run part = search(sliced, {"--vsechny", "3", "--deskriptory", "1-6", "--cast",
                                                     std::to_string(slice) + "/" + std::to_string(slices)});
            ASSERT_EQ(part.status, 0) << part.err;
        }
        const program_run merged = search(sliced, {"--vsechny", "3", "--deskriptory", "1-6", "--sloucit", std::to_string(slices)});
        ASSERT_EQ(merged.status, 0) << merged.err;
        EXPECT_TRUE(final_files(sliced) == final_files(whole)) << slices << " slices";
    }
}

// With the comparison the merge computes the best combinations' targets
// again: the merged files are the whole search's, its comparison file and the
// intervals and shares of the ranking among them, also for a search that
// keeps only its best. The parts are those of a search without it.
TEST(SearchRun, SlicedAndMergedComparisonIsTheWholeSearchs) {
    for (const std::vector<std::string>& keep : {std::vector<std::string>{}, std::vector<std::string>{"--nejlepsich", "6"}}) {
        std::vector<std::string> all = {"--vsechny", "3", "--deskriptory", "1-6", "--souradnice", "2,3",
                                        "--prevzorkovani", "100"};
        all.insert(all.end(), keep.begin(), keep.end());
        const auto with = [&](const working_folder& folder, const std::string& option, const std::string& value) {
            std::vector<std::string> arguments = all;
            if (!option.empty()) arguments.insert(arguments.end(), {option, value});
            return search(folder, arguments);
        };
        const working_folder whole;
        copy_example(whole, md_settings);
        ASSERT_EQ(with(whole, "", "").status, 0);
        const working_folder sliced;
        copy_example(sliced, md_settings);
        for (const char* slice : {"1/3", "2/3", "3/3"}) ASSERT_EQ(with(sliced, "--cast", slice).status, 0);
        const program_run merged = with(sliced, "--sloucit", "3");
        ASSERT_EQ(merged.status, 0) << merged.err;
        const std::map<std::string, std::string> files = final_files(sliced);
        EXPECT_EQ(files.count("srovnani_3.txt"), 1u);
        EXPECT_EQ(files.count("vsechny_3_cile.geojson"), 1u);
        EXPECT_TRUE(files == final_files(whole)) << keep.size();
        std::vector<std::string> plain_slice = {"--vsechny", "3", "--deskriptory", "1-6", "--cast", "2/3"};
        plain_slice.insert(plain_slice.end(), keep.begin(), keep.end());
        EXPECT_NE(search(sliced, plain_slice).out.find("cast 2/3 je hotova"), std::string::npos);
    }
}

// A part is taken only whole and of this search; a missing one is named with
// the command that runs it again; a part that is there ends its rerun at once.
TEST(SearchRun, MergeRefusesMissingCutShortAndForeignParts) {
    const working_folder folder;
    copy_example(folder, md_settings);
    const std::vector<std::string> all = {"--vsechny", "3", "--deskriptory", "1-6"};
    const auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> arguments = all;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return search(folder, arguments);
    };
    for (const char* slice : {"1/4", "2/4", "3/4", "4/4"}) ASSERT_EQ(with({"--cast", slice}).status, 0);
    const std::string part2 = "output_data/hledani_MD/vsechny_3_cast_2_z_4.txt";
    const std::string part3 = "output_data/hledani_MD/vsechny_3_cast_3_z_4.txt";

    const program_run again = with({"--cast", "2/4"});
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("cast 2/4 je hotova: " + part2 + "\n"), std::string::npos) << again.out;

    const std::string kept = folder.read(part2);
    fs::remove(folder.path(part2));
    fs::remove(folder.path(part3));
    program_run merged = with({"--sloucit", "4"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err,
              "chybi casti 2 3 z 4 v output_data/hledani_MD (spustte je znovu: --cast I/4, v Slurmu --array=2,3)\n");
    EXPECT_FALSE(folder.exists("output_data/hledani_MD/vsechny_3.txt"));

    // Cut short: the closing line is missing.
    ASSERT_EQ(with({"--cast", "3/4"}).status, 0);
    folder.write(part2, kept.substr(0, kept.rfind("konec")));
    merged = with({"--sloucit", "4"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err, "soubor " + part2 + " je neuplny (beh casti byl prerusen): spustte cast 2/4 znovu\n");

    // Foreign: the part of a search with other settings; its rerun replaces it.
    folder.write(part2, kept);
    folder.write("settings/settings_clus.txt", "1 2.0 1 2.5 1 0.9 0.2 1 0\n");
    merged = with({"--sloucit", "4"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err, "soubor output_data/hledani_MD/vsechny_3_cast_1_z_4.txt patri k jinemu hledani (nastaveni: "
                          "1 2 1 2 1 0.9 0.2 1 0): smazte jej a spustte cast 1/4 znovu\n");
    folder.write("settings/settings_clus.txt", md_settings);
    merged = with({"--sloucit", "4"});
    EXPECT_EQ(merged.status, 0) << merged.err;
}

// A part carries a checksum of everything before its closing line: a part
// whose figures were edited to other valid numbers is refused, and so is one
// closed without a checksum, as an earlier build wrote parts; rerunning the
// slice replaces either. A changed identity line is quoted by its first 100
// bytes only (docs/hledani_deskriptoru.md, "Sliced searches").
TEST(SearchRun, MergeRefusesAlteredAndUncheckedPartsAndQuotesShort) {
    const working_folder folder;
    copy_example(folder, md_settings);
    const std::vector<std::string> all = {"--vsechny", "2", "--deskriptory", "1-4"};
    const auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> arguments = all;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return search(folder, arguments);
    };
    for (const char* slice : {"1/2", "2/2"}) ASSERT_EQ(with({"--cast", slice}).status, 0);
    const std::string part1 = "output_data/hledani_MD/vsechny_2_cast_1_z_2.txt";
    const std::string part2 = "output_data/hledani_MD/vsechny_2_cast_2_z_2.txt";
    const std::string kept = folder.read(part1);
    ASSERT_NE(kept.find("\nkonec 3 kontrola "), std::string::npos) << kept;

    // The score of combination 1, the fifth field of its line, made 1.5.
    const std::size_t line = kept.find("\n1\t", kept.find("\nkombinace ")) + 1;
    std::size_t field = line;
    for (int f = 0; f < 4; ++f) field = kept.find('\t', field) + 1;
    const std::string altered = kept.substr(0, field) + "1.5" + kept.substr(kept.find('\t', field));
    folder.write(part1, altered);
    program_run merged = with({"--sloucit", "2"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err, "soubor " + part1 +
                              " neodpovida svemu kontrolnimu souctu (cisla v nem byla zmenena): smazte jej a spustte "
                              "cast 1/2 znovu\n");
    const program_run again = with({"--cast", "1/2"});
    EXPECT_EQ(again.out.find("je hotova"), std::string::npos) << again.out;
    EXPECT_EQ(folder.read(part1), kept);

    const std::string second = folder.read(part2);
    const std::string unchecked = second.substr(0, second.rfind(" kontrola ")) + "\n";
    folder.write(part2, unchecked);
    merged = with({"--sloucit", "2"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err,
              "soubor " + part2 + " nema kontrolni soucet (zapsal jej starsi program): spustte cast 2/2 znovu\n");
    ASSERT_EQ(with({"--cast", "2/2"}).status, 0);

    const std::size_t settings = kept.find("nastaveni: ");
    const std::string huge = "nastaveni: " + std::string(100000, '9');
    folder.write(part1, kept.substr(0, settings) + huge + kept.substr(kept.find('\n', settings)));
    merged = with({"--sloucit", "2"});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err, "soubor " + part1 + " patri k jinemu hledani (" + huge.substr(0, 100) +
                              "...): smazte jej a spustte cast 1/2 znovu\n");
    // Line ends converted to CR LF on the way leave the figures as they were.
    std::string crlf;
    for (const char c : kept) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    folder.write(part1, crlf);
    EXPECT_EQ(with({"--sloucit", "2"}).status, 0);
}

// A search without targets has the parameter columns that the evaluation of
// vyber_donoru's files has, none: the two rankings are the same bytes.
TEST(SearchRun, WithoutTargetsTheRankingIsTheEvaluations) {
    const working_folder folder;
    copy_example(folder, "1 2.0 1 2.0 1 0.9 0.2 2 0\n");
    folder.write("settings/kombinace_deskriptoru.txt", "1\n2\n");
    folder.write("settings/settings_deskriptory.txt", "1 6\n");
    ASSERT_EQ(run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"}).status, 0);
    ASSERT_EQ(run_program(VYHODNOCENI_KOMBINACI_EXE, folder.root(), {}).status, 0);
    ASSERT_EQ(search(folder, {"--vsechny", "1", "--deskriptory", "1-2"}).status, 0);
    const std::string ranking = folder.read("output_data/hledani_MD/vsechny_1.txt");
    EXPECT_EQ(ranking, folder.read("output_data/vyhodnoceni_MD.txt"));
    EXPECT_EQ(ranking, "poradi\tkombinace\tdeskriptor_1\tpovodi\tbez_daru\tskore\tpodil_s_darci\n"
                       "1\t1\t1\t0\t0\tnan\tnan\n2\t2\t2\t0\t0\tnan\tnan\n");
}

// Where no combination has a score (every calibrated value of the one
// parameter is 0, so no deviation is finite), no combination is lower than
// the first in any share of the resamples: podil_lepsi_1 is nan, as the
// docs/vyhodnoceni_kombinaci.md, "Output files" of the evaluation promises.
TEST(SearchRun, ShareBelowTheFirstIsNanWithoutAScore) {
    const working_folder folder;
    folder.write_inputs("1 2.0 1 3.0 1 0.9 2.0 1 0\n", "1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n",
                        "1\t0\t3\n2\t1\t1\n3\t2\t4\n4\t4.5\t1\n5\t6\t5\n", "1 1\n", "1\n");
    ASSERT_EQ(search(folder, {"--vsechny", "1", "--srovnani", "--prevzorkovani", "5"}).status, 0);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> read;
        std::istringstream in(folder.read("output_data/hledani_MD/vsechny_1.txt"));
        for (std::string line; std::getline(in, line);) read.push_back(line);
        return read;
    }();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("poradi\tkombinace\tdeskriptor_1\tpovodi\tbez_daru\tskore\tpodil_s_darci\t"
                                     "skore_p05\tskore_p95\tpodil_lepsi_1\t")) << lines[0];
    for (const std::string& line : {lines[1], lines[2]})
        EXPECT_TRUE(line.find("\t5\t0\tnan\t1.0000\tnan\tnan\tnan\t") != std::string::npos) << line;
}

// The lines of a ranking file: descriptor columns and score, in file order.
struct ranked_set {
    std::vector<int> columns;
    std::string score;
};

std::vector<ranked_set> read_ranking(const std::string& text) {
    std::vector<ranked_set> sets;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header;
    for (std::istringstream fields(line); std::getline(fields, line, '\t');) header.push_back(line);
    const std::size_t score_column = static_cast<std::size_t>(std::find(header.begin(), header.end(), "skore") - header.begin());
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        ranked_set set;
        for (std::size_t i = 2; i < header.size() && header[i].starts_with("deskriptor_"); ++i)
            if (!fields[i].empty()) set.columns.push_back(std::stoi(fields[i]));
        set.score = fields[score_column];
        sets.push_back(set);
    }
    return sets;
}

// Forward selection: its first step is the best of --vsechny 1 (under CE,
// where no single descriptor scores, the best of --vsechny 2), each later step
// the best of the sets that extend the step before, and it stops where no
// extension scores lower.
// A search replaces or removes every companion of its report: rerun under
// the same name without the comparison, the cross-validation or --nejlepsich,
// it leaves none of theirs beside its ranking; a forward selection that stops
// at another size leaves no list of the size before; each record lists what
// its run wrote (docs/hledani_deskriptoru.md, "Output files").
TEST(SearchRun, ARerunLeavesNoCompanionOfTheRunBefore) {
    const working_folder folder;
    copy_example(folder, md_settings);
    const std::string in = "output_data/hledani_MD/";
    ASSERT_EQ(search(folder, {"--vsechny", "2", "--deskriptory", "1-5", "--nejlepsich", "4", "--krizove", "3",
                              "--souradnice", "2,3", "--prevzorkovani", "20"})
                  .status,
              0);
    for (const char* file : {"srovnani_2.txt", "vsechny_2_cile.geojson", "deskriptory_2.txt", "krizova_validace_2.txt"})
        ASSERT_TRUE(folder.exists(in + file)) << file;
    ASSERT_EQ(search(folder, {"--vsechny", "2", "--deskriptory", "1-5"}).status, 0);
    EXPECT_EQ(folder.list(in), (std::vector<std::string>{"nejlepsi_kombinace_2.txt", "vsechny_2.html", "vsechny_2.txt",
                                                         "vsechny_2_zaznam.txt"}));
    EXPECT_TRUE(folder.read(in + "vsechny_2_zaznam.txt")
                    .ends_with("vystup\t" + in + "vsechny_2.txt\nvystup\t" + in + "vsechny_2.html\nvystup\t" + in +
                               "nejlepsi_kombinace_2.txt\n"));

    ASSERT_EQ(search(folder, {"--postupne", "--deskriptory", "1-5", "--souradnice", "2,3", "--prevzorkovani", "20"})
                  .status,
              0);
    const std::vector<std::string> forward = folder.list(in);
    const auto list = std::find_if(forward.begin(), forward.end(),
                                   [](const std::string& name) { return name.starts_with("nejlepsi_kombinace_postupne_"); });
    ASSERT_NE(list, forward.end());
    ASSERT_NE(*list, "nejlepsi_kombinace_postupne_1.txt");
    ASSERT_EQ(search(folder, {"--postupne", "--deskriptory", "1-5", "--max", "1"}).status, 0);
    for (const char* file : {"srovnani_postupne.txt", "postupne_cile.geojson"}) EXPECT_FALSE(folder.exists(in + file));
    EXPECT_FALSE(folder.exists(in + *list));
    EXPECT_TRUE(folder.exists(in + "nejlepsi_kombinace_postupne_1.txt"));
    // The report of --vsechny 2 is another report set: it stays.
    EXPECT_TRUE(folder.exists(in + "vsechny_2.txt"));
}

TEST(SearchRun, ForwardSelectionTakesTheBestExtensionAtEachStep) {
    for (const auto& [settings, tag] : {std::pair{md_settings, "MD"}, std::pair{ce_settings, "CE"}}) {
        const working_folder folder;
        copy_example(folder, settings);
        const program_run forward = search(folder, {"--postupne", "--deskriptory", "1-6"});
        ASSERT_EQ(forward.status, 0) << forward.err;
        const std::string results = std::string("output_data/hledani_") + tag + "/";
        const std::vector<ranked_set> steps = read_ranking(folder.read(results + "postupne.txt"));
        ASSERT_FALSE(steps.empty());
        const std::size_t final_size = steps.back().columns.size();
        std::map<std::size_t, std::vector<ranked_set>> by_size;
        for (std::size_t size = 1; size <= std::min<std::size_t>(final_size + 1, 6); ++size) {
            ASSERT_EQ(search(folder, {"--vsechny", std::to_string(size), "--deskriptory", "1-6"}).status, 0);
            by_size[size] = read_ranking(folder.read(results + "vsechny_" + std::to_string(size) + ".txt"));
        }
        const bool pair_start = steps.front().columns.size() == 2;
        EXPECT_EQ(pair_start, std::string(tag) == "CE") << tag;
        if (pair_start) {
            EXPECT_EQ(by_size[1].front().score, "inf");
        }
        EXPECT_EQ(steps.front().columns, by_size[steps.front().columns.size()].front().columns) << tag;
        const auto best_extension = [&](const std::vector<int>& set) {
            for (const ranked_set& candidate : by_size[set.size() + 1])
                if (std::includes(candidate.columns.begin(), candidate.columns.end(), set.begin(), set.end()))
                    return candidate;
            return ranked_set{};
        };
        for (std::size_t k = 1; k < steps.size(); ++k) {
            const ranked_set expected = best_extension(steps[k - 1].columns);
            EXPECT_EQ(steps[k].columns, expected.columns) << tag << " step " << k + 1;
            EXPECT_EQ(steps[k].score, expected.score);
        }
        if (final_size < 6) {
            const ranked_set next = best_extension(steps.back().columns);
            EXPECT_FALSE(std::stod(next.score) < std::stod(steps.back().score)) << tag;
            EXPECT_NE(forward.out.find("konec: zadne pridani skore nesnizi"), std::string::npos) << forward.out;
        }
    }
}

// What a search needs of the working folder is read and checked as
// vyber_donoru reads it, with its messages, on the error stream, without a
// pause; and the options that only the working folder can judge.
TEST(SearchRun, StopsOnTheWorkingFolderAndOptionsItCannotMeet) {
    const working_folder folder;
    copy_example(folder, md_settings);
    struct stop_case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const stop_case cases[] = {
        {{"--vsechny", "7", "--deskriptory", "1-6"}, "volba --vsechny: 7 deskriptoru nelze vybrat z 6\n"},
        {{"--vsechny", "2", "--deskriptory", "3,17"}, "volba --deskriptory: deskriptor 17 neexistuje (1 az 16)\n"},
        {{"--vsechny", "2", "--deskriptory", "1-6", "--cast", "16/16"}, "volba --cast: 16 casti je vice nez 15 kombinaci\n"},
        {{"--postupne", "--pracovni-slozka", "/nonexistent/folder"}, "pracovni slozka /nonexistent/folder neexistuje\n"},
    };
    for (const stop_case& c : cases) {
        const program_run run = search(folder, c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
    }
    folder.write("settings/settings_clus.txt", "1 2.0 1 2.0 0 0.9 0.2 1 0\n");
    program_run run = search(folder, {"--postupne"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "soubor settings/settings_clus.txt: metoda 0 neni 1 (MD) ani 2 (CE); zvolte ji volbou --metoda MD nebo "
              "--metoda CE\n");
    fs::remove(folder.path("settings/settings_clus.txt"));
    run = search(folder, {"--postupne"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "file settings_clus.txt not found\nchybi soubor settings/settings_clus.txt v pracovni slozce " +
                           fs::canonical(folder.root()).string() + "\n");
}

}  // namespace

namespace {

// A search killed while it computes leaves no result file and no part: each
// file appears whole under its name, or not at all.
TEST(SearchRun, KilledSearchLeavesNoHalfFile) {
    const working_folder folder;
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
    for (const std::string slice : {"", " --cast 1/1"}) {
        // All 4,368 combinations of 5: the search of the 1,820 of 4 ends in
        // about 0.3 s, so that the kill could come while its files are
        // renamed, whole, and the process has not yet ended.
        const std::string command = "cd '" + folder.root().string() + "' && timeout -s KILL 0.3 '" + search_exe +
                                    "' --vsechny 5" + slice + " >/dev/null 2>&1";
        if (run_command(command) != 137) GTEST_SKIP() << "the search ended before it was killed";
        for (const char* name : {"vsechny_5.txt", "vsechny_5.html", "nejlepsi_kombinace_5.txt", "vsechny_5_cast_1_z_1.txt"})
            EXPECT_FALSE(folder.exists(std::string("output_data/hledani_MD/") + name)) << name << slice;
    }
}

}  // namespace
