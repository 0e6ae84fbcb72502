// Searches that keep only their best M combinations, whole, sliced and merged,
// on the example folder (docs/hledani_deskriptoru.md:
// "Searches of any size").

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hledani_deskriptoru/combination_numbering.h"
#include "support/program_run.h"
#include "support/working_folder.h"
#include "text_lines.h"

namespace {

namespace fs = std::filesystem;

const std::string results = "output_data/hledani_MD/";

// The example folder whose descriptor 2 is a copy of descriptor 1, so that
// (1 a b) and (2 a b) score the same: ties that only the combination number
// breaks, between combinations 5 apart or more.
void copy_example_with_twins(const working_folder& folder) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
    folder.write("settings/settings_clus.txt", "1 2.0 1 2.0 1 0.9 0.2 1 0\n");
    std::istringstream rows(folder.read("input_data/nenorm_deskriptory_povodi.txt"));
    std::string twins;
    for (std::string row; std::getline(rows, row);) {
        std::vector<std::string> fields;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        fields[2] = fields[1];
        for (std::size_t i = 0; i < fields.size(); ++i) twins += (i > 0 ? "\t" : "") + fields[i];
        twins += '\n';
    }
    folder.write("input_data/nenorm_deskriptory_povodi.txt", twins);
}

program_run search(const working_folder& folder, std::vector<std::string> extra) {
    std::vector<std::string> arguments{"--vsechny", "3", "--deskriptory", "1-6"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

std::string first_lines(const std::string& text, std::size_t count) {
    std::string head;
    for (const std::string& line : lines_of(text)) {
        if (count-- == 0) break;
        head += line + '\n';
    }
    return head;
}

// A ranking line of --vsechny 3: rank, number, three columns, targets,
// without donors, score, ...
struct ranked {
    int number;
    std::set<int> columns;
    std::string without_donors, score;
};

std::vector<ranked> ranking_of(const std::string& text) {
    std::vector<ranked> lines;
    const std::vector<std::string> all = lines_of(text);
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::vector<std::string> f = fields_of(all[i]);
        lines.push_back({std::stoi(f[1]), {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])}, f[6], f[7]});
    }
    return lines;
}

std::map<std::string, std::string> final_files(const working_folder& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : {"vsechny_3.txt", "vsechny_3.html", "nejlepsi_kombinace_3.txt", "deskriptory_3.txt"})
        files[name] = folder.read(results + name);
    return files;
}

// Whole, and sliced in 1, 3 and 7 parts and merged, a search with
// --nejlepsich M writes the first M lines of the full ranking, also when M
// cuts a tie whose other member lies in another part; the merged files,
// descriptor summary and page included, are the whole search's.
TEST(SearchBest, WholeAndSlicedKeepTheFirstMLinesOfTheFullRanking) {
    const working_folder full_folder;
    copy_example_with_twins(full_folder);
    ASSERT_EQ(search(full_folder, {}).status, 0);
    const std::string full = full_folder.read(results + "vsechny_3.txt");
    const std::string full_list = full_folder.read(results + "nejlepsi_kombinace_3.txt");
    const std::vector<ranked> ranking = ranking_of(full);
    ASSERT_EQ(ranking.size(), 20u);

    // M = 1, all 20, and every M whose last line ties with the next one in
    // another of the 3 parts.
    std::vector<std::size_t> kept_counts{1, 20};
    for (std::size_t m = 1; m < ranking.size(); ++m) {
        const ranked& last = ranking[m - 1];
        const ranked& next = ranking[m];
        const auto part_of = [](int number) {
            for (int slice = 1; slice <= 3; ++slice)
                if (static_cast<std::uint64_t>(number) <= slice_of(20, slice, 3).last) return slice;
            return 0;
        };
        if (last.score == next.score && last.without_donors == next.without_donors &&
            part_of(last.number) != part_of(next.number))
            kept_counts.push_back(m);
    }
    ASSERT_GT(kept_counts.size(), 2u) << "the fixture has no tie across parts";

    for (const std::size_t m : kept_counts) {
        const std::string best = std::to_string(m);
        const working_folder whole;
        copy_example_with_twins(whole);
        const program_run run = search(whole, {"--nejlepsich", best});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(whole.read(results + "vsechny_3.txt"), first_lines(full, m + 1)) << "M " << m;
        EXPECT_EQ(whole.read(results + "nejlepsi_kombinace_3.txt"), first_lines(full_list, m)) << "M " << m;
        for (const int slices : {1, 3, 7}) {
            const working_folder sliced;
            copy_example_with_twins(sliced);
            for (int slice = 1; slice <= slices; ++slice)
                ASSERT_EQ(search(sliced, {"--nejlepsich", best, "--cast",
                                          std::to_string(slice) + "/" + std::to_string(slices)}).status, 0);
            const program_run merged = search(sliced, {"--nejlepsich", best, "--sloucit", std::to_string(slices)});
            ASSERT_EQ(merged.status, 0) << merged.err;
            EXPECT_TRUE(final_files(sliced) == final_files(whole)) << "M " << m << ", " << slices << " parts";
        }
    }
}

// The descriptor file's counts and best scores, worked from the full
// ranking: each descriptor is in 10 of the 20 combinations; its best score
// with it and without it are those of the first ranking lines with it and
// without it; of the best 5, those that hold it.
TEST(SearchBest, DescriptorFileAgreesWithTheFullRanking) {
    const working_folder folder;
    copy_example_with_twins(folder);
    ASSERT_EQ(search(folder, {}).status, 0);
    const std::vector<ranked> ranking = ranking_of(folder.read(results + "vsechny_3.txt"));
    const program_run run = search(folder, {"--nejlepsich", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("20 kombinaci, 119 cilovych povodi\nponechava se nejlepsich 5 kombinaci\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zapsano: output_data/hledani_MD/deskriptory_3.txt\n"), std::string::npos);

    const std::vector<std::string> lines = lines_of(folder.read(results + "deskriptory_3.txt"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "sloupec\tkombinaci\ts_konecnym_skore\tnejlepsi_skore_s\tnejlepsi_skore_bez\tv_nejlepsim_1_procentu\t"
              "v_nejlepsich_5\tkvantil_1\tkvantil_10\tkvantil_25\tkvantil_50\tkvantil_75\tkvantil_90");
    const auto finite = [](const ranked& r) { return r.score != "inf" && r.score != "nan"; };
    std::vector<std::string> all = fields_of(lines[1]);
    EXPECT_EQ(all[0], "vse");
    EXPECT_EQ(all[1], "20");
    EXPECT_EQ(all[2], std::to_string(std::count_if(ranking.begin(), ranking.end(), finite)));
    EXPECT_EQ(all[3], ranking.front().score);
    EXPECT_EQ(all[4], "nan");
    EXPECT_EQ(all[6], "5");
    for (int column = 1; column <= 6; ++column) {
        const std::vector<std::string> row = fields_of(lines[static_cast<std::size_t>(column) + 1]);
        std::vector<ranked> with;
        std::vector<ranked> without;
        for (const ranked& r : ranking) (r.columns.count(column) > 0 ? with : without).push_back(r);
        const long in_best = std::count_if(ranking.begin(), ranking.begin() + 5,
                                           [&](const ranked& r) { return r.columns.count(column) > 0; });
        EXPECT_EQ(row[0], std::to_string(column));
        EXPECT_EQ(row[1], "10");
        EXPECT_EQ(row[2], std::to_string(std::count_if(with.begin(), with.end(), finite))) << column;
        EXPECT_EQ(row[3], with.front().score) << column;
        EXPECT_EQ(row[4], without.front().score) << column;
        EXPECT_EQ(row[6], std::to_string(in_best)) << column;
    }
    const std::string page = folder.read(results + "vsechny_3.html");
    EXPECT_NE(page.find("<p>Kombinaci: 20, ponechano nejlepsich 5, parametru modelu: 6."), std::string::npos);
    EXPECT_NE(page.find("<h2>Vaha deskriptoru</h2>"), std::string::npos);
    EXPECT_EQ(page.find("<h2>Cele poradi</h2>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Poradi: nejlepsich 5 z 20 kombinaci</h2>"), std::string::npos);
}

// A part of a search that keeps its best is refused as every part is: missing,
// cut short, of another M or of a search that keeps every combination; a
// whole part of this search ends its rerun at once.
TEST(SearchBest, MergeRefusesMissingCutShortAndForeignParts) {
    const working_folder folder;
    copy_example_with_twins(folder);
    for (const char* slice : {"1/3", "2/3", "3/3"}) ASSERT_EQ(search(folder, {"--nejlepsich", "5", "--cast", slice}).status, 0);
    const std::string part1 = results + "vsechny_3_cast_1_z_3.txt";
    const std::string part2 = results + "vsechny_3_cast_2_z_3.txt";
    const std::string kept1 = folder.read(part1);
    const std::string kept2 = folder.read(part2);

    const program_run again = search(folder, {"--nejlepsich", "5", "--cast", "2/3"});
    EXPECT_NE(again.out.find("cast 2/3 je hotova: " + part2 + "\n"), std::string::npos) << again.out;

    struct refusal {
        const char* name;
        std::string part1, part2;
        std::string message;
    };
    const refusal refusals[] = {
        {"missing", kept1, "",
         "chybi casti 2 z 3 v output_data/hledani_MD (spustte je znovu: --cast I/3, v Slurmu --array=2)\n"},
        {"cut in its summary", kept1, kept2.substr(0, kept2.find("deskriptor\t4\t")),
         "soubor " + part2 + " je neuplny (beh casti byl prerusen): spustte cast 2/3 znovu\n"},
        {"without its closing line", kept1, kept2.substr(0, kept2.rfind("konec")),
         "soubor " + part2 + " je neuplny (beh casti byl prerusen): spustte cast 2/3 znovu\n"},
        {"of another M", "", kept2,
         "soubor " + part1 + " patri k jinemu hledani (nejlepsich: 4): smazte jej a spustte cast 1/3 znovu\n"},
        {"of a search that keeps every combination", "", kept2,
         "soubor " + part1 + " patri k jinemu hledani (kombinace 1-7): smazte jej a spustte cast 1/3 znovu\n"},
    };
    for (const refusal& r : refusals) {
        folder.write(part1, r.part1);
        if (r.part2.empty()) fs::remove(folder.path(part2));
        else folder.write(part2, r.part2);
        if (r.part1.empty()) {
            fs::remove(folder.path(part1));
            const bool another_m = std::string(r.name) == "of another M";
            ASSERT_EQ(search(folder, another_m ? std::vector<std::string>{"--nejlepsich", "4", "--cast", "1/3"}
                                               : std::vector<std::string>{"--cast", "1/3"}).status, 0);
        }
        const program_run merged = search(folder, {"--nejlepsich", "5", "--sloucit", "3"});
        EXPECT_EQ(merged.status, 1) << r.name;
        EXPECT_EQ(merged.err, r.message) << r.name;
        EXPECT_FALSE(folder.exists(results + "vsechny_3.txt")) << r.name;
    }
    folder.write(part1, kept1);
    folder.write(part2, kept2);
    const program_run merged = search(folder, {"--nejlepsich", "5", "--sloucit", "3"});
    EXPECT_EQ(merged.status, 0) << merged.err;
}

}  // namespace
