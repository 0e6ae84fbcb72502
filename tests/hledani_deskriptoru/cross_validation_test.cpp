// --krizove K of hledani_deskriptoru on the example folder (docs/hledani_deskriptoru.md,
// "Cross-validation of the search: --krizove K"), each figure against a path
// that does not go through it: a fold's training and held-out scores are the
// scores that a plain search gives when the donor rules count only those
// targets in the score (min_ucinnost_cile, every catchment a donor), and the
// cross-validated score is the evaluation's of deviation files put together
// from vyber_donoru's, each target's line from the combination its fold chose.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "hledani_deskriptoru/cross_validation.h"
#include "scoring/target_folds.h"
#include "support/program_run.h"
#include "support/working_folder.h"
#include "text_lines.h"

namespace {

namespace fs = std::filesystem;

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

void copy_example(const working_folder& folder) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
}

// The IDs of the example's catchments, every one a target, in table order.
std::vector<std::string> target_ids(const working_folder& folder) {
    std::vector<std::string> ids;
    for (const std::string& line : lines_of(folder.read("input_data/nenorm_deskriptory_povodi.txt")))
        ids.push_back(fields_of(line).front());
    return ids;
}

// The ranking of a plain --vsechny 2 with only the targets of the given folds
// in the score: combination number -> {targets, score}.
std::map<std::string, std::pair<std::string, std::string>> scored_on(const std::vector<std::string>& ids,
                                                                     const std::vector<int>& fold, int fold_number,
                                                                     bool held_out, std::string& first) {
    const working_folder folder;
    copy_example(folder);
    std::string efficiencies;
    for (std::size_t t = 0; t < ids.size(); ++t)
        efficiencies += ids[t] + "\t" + ((fold[t] == fold_number) == held_out ? "1" : "0") + "\n";
    folder.write("input_data/ucinnost_kalibrace.txt", efficiencies);
    folder.write("settings/settings_darci.txt", "-inf\n0.5\n0\n");
    const program_run run = search(folder, {"--vsechny", "2"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::pair<std::string, std::string>> ranking;
    const std::vector<std::string> lines = lines_of(folder.read("output_data/hledani_MD/vsechny_2.txt"));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = fields_of(lines[i]);
        ranking[f[1]] = {f[4], f[6]};  // povodi, skore (after deskriptor_1, deskriptor_2)
        if (i == 1) first = f[1];
    }
    return ranking;
}

const std::vector<std::string> folds_run = {"--vsechny", "2", "--krizove", "3"};

// Each fold's row: the combination ranked first on the other folds' targets
// with its score there, and its score on the fold's targets.
TEST(CrossValidation, EachFoldIsTheSearchOnItsTargets) {
    const working_folder folder;
    copy_example(folder);
    const program_run run = search(folder, folds_run);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = lines_of(folder.read("output_data/hledani_MD/krizova_validace_2.txt"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0],
              "skupina\tpovodi\tbez_daru\tkombinace\tdeskriptor_1\tdeskriptor_2\tpovodi_trenovaci\t"
              "skore_trenovaci\tskore_testovaci");
    const std::vector<std::string> ids = target_ids(folder);
    ASSERT_EQ(ids.size(), 119u);
    const std::vector<int> fold = target_folds(119, 3);
    std::vector<std::string> chosen;
    for (int k = 0; k < 3; ++k) {
        const std::vector<std::string> row = fields_of(rows[static_cast<std::size_t>(k) + 1]);
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(row[0], std::to_string(k + 1));
        std::string first;
        const auto training = scored_on(ids, fold, k, false, first);
        EXPECT_EQ(row[3], first) << k;
        EXPECT_EQ(row[6], training.at(first).first) << k;
        EXPECT_EQ(row[7], training.at(first).second) << k;
        std::string unused;
        const auto held_out = scored_on(ids, fold, k, true, unused);
        EXPECT_EQ(row[1], held_out.at(first).first) << k;
        EXPECT_EQ(row[8], held_out.at(first).second) << k;
        EXPECT_EQ(row[1], std::to_string(std::count(fold.begin(), fold.end(), k))) << k;
        chosen.push_back(row[4] + "\t" + row[5]);
    }
    // The folds of this run choose three different combinations: the pooling below is not one combination's score.
    EXPECT_NE(chosen[0], chosen[1]);
    EXPECT_NE(chosen[1], chosen[2]);
    // The row vse: the search over every target (its rank 1 and score), the
    // cross-validated score beside it.
    const std::vector<std::string> ranked = fields_of(lines_of(folder.read("output_data/hledani_MD/vsechny_2.txt"))[1]);
    const std::vector<std::string> all = fields_of(rows[4]);
    EXPECT_EQ(all[0], "vse");
    EXPECT_EQ(all[1], "119");
    EXPECT_EQ(std::vector<std::string>(all.begin() + 3, all.begin() + 6),
              std::vector<std::string>(ranked.begin() + 1, ranked.begin() + 4));
    EXPECT_EQ(all[6], "119");
    EXPECT_EQ(all[7], ranked[6]);
}

// The cross-validated score, its count without donors and, with the
// comparison, its interval (the same resamples as every scheme over these
// targets) are the evaluation's of the pooled deviation files; the scheme row
// follows the baselines on the console and in the comparison file.
TEST(CrossValidation, PooledScoreIsTheEvaluationsOfThePooledFiles) {
    const working_folder folder;
    copy_example(folder);
    std::vector<std::string> arguments = folds_run;
    arguments.insert(arguments.end(), {"--souradnice", "2,3", "--prevzorkovani", "200"});
    const program_run run = search(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = lines_of(folder.read("output_data/hledani_MD/krizova_validace_2.txt"));
    ASSERT_EQ(rows.size(), 5u);
    std::string list;
    for (std::size_t k = 1; k <= 3; ++k) {
        const std::vector<std::string> row = fields_of(rows[k]);
        list += row[4] + "\t" + row[5] + "\n";
    }
    folder.write("settings/kombinace_deskriptoru.txt", list);
    folder.write("settings/settings_deskriptory.txt", "2 6\n");
    ASSERT_EQ(run_tool(folder).status, 0);

    // One combination whose files hold, for each target, the line of the
    // combination its fold chose (listed k-th above for fold k).
    const working_folder pooled;
    copy_example(pooled);
    pooled.write("settings/kombinace_deskriptoru.txt", "1\t2\n");
    const std::vector<int> fold = target_folds(119, 3);
    const std::vector<std::string> ids = target_ids(folder);
    for (const char* file : {"odchylky_pro_vsechna_ungage_povodi_MD.txt", "pocet_povodi_MD.txt"}) {
        std::vector<std::map<std::string, std::string>> line_of(3);
        for (int k = 0; k < 3; ++k)
            for (const std::string& line :
                 lines_of(folder.read("output_data/output_data_" + std::to_string(k + 1) + "/" + file))) {
                const std::string id = line.substr(0, line.find('\t'));
                line_of[static_cast<std::size_t>(k)][id.substr(0, id.find('.'))] = line;
            }
        std::string text;
        for (std::size_t t = 0; t < ids.size(); ++t) text += line_of[static_cast<std::size_t>(fold[t])].at(ids[t]) + "\n";
        pooled.write(std::string("output_data/output_data_1/") + file, text);
    }
    const program_run evaluated = run_program(VYHODNOCENI_KOMBINACI_EXE, pooled.root(), {"--souradnice", "2,3", "--prevzorkovani", "200"});
    ASSERT_EQ(evaluated.status, 0) << evaluated.err;
    const std::vector<std::string> ranked = fields_of(lines_of(pooled.read("output_data/vyhodnoceni_MD.txt"))[1]);
    const std::vector<std::string> all = fields_of(rows[4]);
    EXPECT_EQ(all[2], ranked[5]);  // bez_daru
    EXPECT_EQ(all[8], ranked[6]);  // skore

    // The rows of the schemes (the best, four baselines, then the search's
    // cross-validated scheme; the sweep of spatial proximity after them, 4
    // rules at k = 1 to 20) agree in their scores, intervals and medians;
    // their shares and verdicts weigh each against another scheme, which
    // differs between the two files. Spatial proximity at its cross-validated
    // k and rule is chosen over the search's 3 folds, the evaluation's 5.
    const std::vector<std::string> schemes = lines_of(folder.read("output_data/hledani_MD/srovnani_2.txt"));
    const std::vector<std::string> own = lines_of(pooled.read("output_data/vyhodnoceni_MD_srovnani.txt"));
    ASSERT_EQ(schemes.size(), 87u);
    ASSERT_EQ(own.size(), 86u);
    const std::vector<std::string> header = fields_of(schemes[0]);
    const std::size_t figures = static_cast<std::size_t>(
        std::find(header.begin(), header.end(), "podil_lepsi_1") - header.begin());
    const auto figures_of = [&](const std::string& line) {
        const std::vector<std::string> row = fields_of(line);
        return std::vector<std::string>(row.begin() + 1, row.begin() + static_cast<std::ptrdiff_t>(figures));
    };
    EXPECT_TRUE(schemes[6].starts_with("krizova_validace\t"));
    EXPECT_EQ(figures_of(schemes[6]), figures_of(own[1]));
    for (std::size_t b = 2; b <= 4; ++b) EXPECT_EQ(figures_of(schemes[b]), figures_of(own[b])) << b;
    for (std::size_t k = 7; k < schemes.size(); ++k) EXPECT_EQ(schemes[k], own[k - 1]) << k;
    EXPECT_NE(run.out.find("\nkrizova validace                119         7  " + all[8] + "  "), std::string::npos) << run.out;
}

// The console's lines: one per fold from the file's figures, the
// cross-validated score beside the best's and their difference; the page's
// section; --nejlepsich gives the same folds; a run without the option
// writes no file of them and shows no line.
TEST(CrossValidation, ConsolePageAndKeptBest) {
    const working_folder folder;
    copy_example(folder);
    const program_run run = search(folder, folds_run);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string file = folder.read("output_data/hledani_MD/krizova_validace_2.txt");
    const std::vector<std::string> rows = lines_of(file);
    std::string expected = "krizova validace, pocet skupin cilu 3 (seme 20261217): v kazde skupine kombinace nejlepsi "
                           "na cilech ostatnich skupin, skore na cilech skupiny\n";
    for (std::size_t k = 1; k <= 3; ++k) {
        const std::vector<std::string> f = fields_of(rows[k]);
        expected += "skupina " + f[0] + ", cilu " + f[1] + ": c. " + f[3] + " (" + f[4] + " " + f[5] +
                    ")  skore trenovaci " + f[7] + "  skore testovaci " + f[8] + "\n";
    }
    const std::vector<std::string> all = fields_of(rows[4]);
    const double optimism = std::stod(all[8]) - std::stod(all[7]);
    char difference[32];
    std::snprintf(difference, sizeof difference, "%.4f", optimism);
    expected += "krizove overene skore " + all[8] + ", cilu 119; nejlepsi kombinace c. " + all[3] + " (" + all[4] +
                " " + all[5] + ") na nich " + all[7] + "; optimismus vyberu " + difference + "\n\nzapsano: ";
    EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
    EXPECT_GT(optimism, 0.0);
    EXPECT_NE(run.out.find("zapsano: output_data/hledani_MD/krizova_validace_2.txt\n"), std::string::npos);
    const std::string page = folder.read("output_data/hledani_MD/vsechny_2.html");
    EXPECT_NE(page.find("<h2>Krizova validace</h2>"), std::string::npos);
    EXPECT_NE(page.find("<b>" + all[8] + "</b>"), std::string::npos);

    std::vector<std::string> kept = folds_run;
    kept.insert(kept.end(), {"--nejlepsich", "5"});
    ASSERT_EQ(search(folder, kept).status, 0);
    EXPECT_EQ(folder.read("output_data/hledani_MD/krizova_validace_2.txt"), file);

    const working_folder plain;
    copy_example(plain);
    const program_run without = search(plain, {"--vsechny", "2"});
    ASSERT_EQ(without.status, 0);
    EXPECT_EQ(without.out.find("krizov"), std::string::npos);
    EXPECT_FALSE(fs::exists(plain.path("output_data/hledani_MD/krizova_validace_2.txt")));
}

// Ranked by the scaled measure, the cross-validated row has no outcomes in
// percent: its percent score is nan, so it has no share and no verdict there
// ("nan -", where it once read "0.0000 horsi" against resamples that were
// all +infinity), and a missing verdict disagrees with nothing. The ranking
// has one share per baseline and none for the further row, which would be
// nan on every line.
TEST(CrossValidation, UnderTheScaledMeasureTheRowWithoutAPercentScoreHasNoVerdict) {
    const working_folder folder;
    copy_example(folder);
    std::vector<std::string> arguments = folds_run;
    arguments.insert(arguments.end(), {"--souradnice", "2,3", "--odchylka", "rozpeti", "--prevzorkovani", "200"});
    const program_run run = search(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nkrizova validace proti prostorova blizkost krizova: procenta nan -, rozpeti "), std::string::npos)
        << run.out;
    const std::size_t caution = run.out.find("pozor: verdikty procent a rozpeti se lisi");
    if (caution != std::string::npos) {
        EXPECT_EQ(run.out.substr(caution, run.out.find('\n', caution) - caution).find("krizova"), std::string::npos);
    }
    const std::vector<std::string> schemes = lines_of(folder.read("output_data/hledani_MD/srovnani_2.txt"));
    const std::vector<std::string> row = fields_of(schemes[6]);
    ASSERT_EQ(row.front(), "krizova_validace");
    EXPECT_EQ(std::vector<std::string>(row.end() - 5, row.end()),
              (std::vector<std::string>{"nan", "nan", "nan", "nan", "-"}));
    const std::string header = lines_of(folder.read("output_data/hledani_MD/vsechny_2.txt")).front();
    EXPECT_NE(header.find("\tpodil_lepsi_prostorova_blizkost_k\tpodil_lepsi_prostorova_blizkost_krizova\tmedian_p1\t"),
              std::string::npos)
        << header;
}

// Where the descriptor table names its columns, the file gains the names
// after the columns, as the ranking does, and the console and the page name
// the sets; the figures are those of the numbered table.
TEST(CrossValidation, NamedAsTheRanking) {
    const working_folder numbered;
    const working_folder named;
    copy_example(numbered);
    copy_example(named);
    const std::string path = "input_data/nenorm_deskriptory_povodi.txt";
    named.write(path, "ID area lat lon gravelius perimeter elev slope aspect forest grass wetland water urban shrubs "
                      "crops snow\n" + named.read(path));
    ASSERT_EQ(search(numbered, folds_run).status, 0);
    const program_run run = search(named, folds_run);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> plain = lines_of(numbered.read("output_data/hledani_MD/krizova_validace_2.txt"));
    const std::vector<std::string> rows = lines_of(named.read("output_data/hledani_MD/krizova_validace_2.txt"));
    ASSERT_EQ(rows.size(), plain.size());
    EXPECT_EQ(rows[0], "skupina\tpovodi\tbez_daru\tkombinace\tdeskriptor_1\tdeskriptor_2\tnazvy_deskriptoru\t"
                       "povodi_trenovaci\tskore_trenovaci\tskore_testovaci");
    // Fold 2 and the whole search choose 3 10: lon grass.
    EXPECT_EQ(fields_of(rows[2])[6], "lon grass");
    EXPECT_EQ(fields_of(rows[4])[6], "lon grass");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> f = fields_of(rows[r]);
        f.erase(f.begin() + 6);
        EXPECT_EQ(f, fields_of(plain[r])) << r;
    }
    EXPECT_NE(run.out.find("skupina 2, cilu 40: c. 36 (lon grass)  skore trenovaci"), std::string::npos) << run.out;
    EXPECT_NE(named.read("output_data/hledani_MD/vsechny_2.html").find("<td class=\"text\">lon grass</td>"),
              std::string::npos);
}

// A fold takes the combination ranked first on its training targets, in the
// ranking's order whatever order the workers hand them in: the lower score,
// then, on equal scores, the lower number; the held-out score travels with
// the choice.
TEST(CrossValidation, FoldChoiceFollowsTheRanking) {
    // Four targets with donors, one parameter; fold 1 trains on targets 1
    // and 3, fold 2 on 0 and 2.
    const auto offered = [](const std::vector<std::pair<int, std::vector<double>>>& combinations) {
        fold_selection selection;
        start_fold_selection(selection, 4, 2);
        selection.fold_of = {0, 1, 0, 1};
        const combination_observer observe = fold_observer(selection);
        for (const auto& [number, deviations] : combinations) {
            combination_result result;
            result.number = number;
            result.columns = {number, number + 1};
            target_outcomes outcomes;
            outcomes.clear(1);
            outcomes.has_donors = {1, 1, 1, 1};
            outcomes.deviations = deviations;
            observe(result, outcomes);
        }
        return selection.choices;
    };
    // 7: fold 1 trains at 30, holds out 20; fold 2 trains at 20, holds out 30.
    // 3: fold 1 trains at 30 (a tie with 7, the lower number), holds out 70.
    // 9: fold 1 trains at 27.5 (the best), fold 2 at 1.5.
    const std::vector<fold_choice> best = offered({{7, {10, 20, 30, 40}}, {3, {50, 20, 90, 40}}, {9, {1, 25, 2, 30}}});
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].training.number, 9);
    EXPECT_EQ(best[0].training.score, 27.5);
    EXPECT_EQ(best[0].held_out.score, 1.5);
    EXPECT_EQ(best[1].training.number, 9);
    EXPECT_EQ(best[1].training.columns, (std::vector<int>{9, 10}));
    EXPECT_EQ(best[1].held_out.score, 27.5);

    const std::vector<fold_choice> tied = offered({{7, {10, 20, 30, 40}}, {3, {50, 20, 90, 40}}, {5, {10, 20, 30, 40}}});
    EXPECT_EQ(tied[0].training.number, 3);  // all three train at 30: the lowest number
    EXPECT_EQ(tied[0].held_out.score, 70.0);
    EXPECT_EQ(tied[1].training.number, 5);  // 5 and 7 train at 20, 3 at 70
}

// More folds than scored targets stop before the search, with the count.
TEST(CrossValidation, MoreFoldsThanTargetsStop) {
    const working_folder folder;
    copy_example(folder);
    const program_run run = search(folder, {"--vsechny", "2", "--krizove", "120"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("volba --krizove: pocet skupin 120 je vetsi nez pocet hodnocenych cilovych povodi 119\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(folder.path("output_data/hledani_MD/vsechny_2.txt")));
}

}  // namespace
