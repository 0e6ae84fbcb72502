// The part of a sliced search and what keeps the results of a search, in its
// two forms (docs/hledani_deskriptoru.md: "Sliced searches" and "Searches of
// any size"): a part is written as its form's layout, read back into a keeper
// of that form as the whole search would have kept it, and refused when it is
// cut short, foreign, altered or closed without a checksum.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "hledani_deskriptoru/result_keeper.h"
#include "hledani_deskriptoru/search_parts.h"
#include "ranking/ranking.h"
#include "support/working_folder.h"

namespace {

// The three pairs of the pool 1 2 3, numbered 1 {1,2}, 2 {1,3}, 3 {2,3}.
const std::vector<int> pool{1, 2, 3};
const combination_numbering pairs{pool, 2};

combination_result result_of(int number, double score, int without_donors = 0) {
    combination_result result;
    result.number = number;
    result.columns = pairs.columns_of(pairs.positions_of(static_cast<std::uint64_t>(number)));
    result.targets = 10;
    result.without_donors = without_donors;
    result.share_with_donors = 0.5;
    result.score = score;
    return result;
}

std::vector<combination_result> three_pairs() { return {result_of(1, 12.25), result_of(2, 3.5, 1), result_of(3, NAN)}; }

part_format format_of(std::size_t best) {
    part_format format;
    format.identity.lines = {"metoda: MD", "nejlepsich: " + std::to_string(best)};
    format.slice = 1;
    format.slices = 1;
    format.range = {1, 3};
    format.best = best;
    return format;
}

std::vector<int> numbers_of(const std::vector<combination_result>& results) {
    std::vector<int> numbers;
    for (const combination_result& result : results) numbers.push_back(result.number);
    return numbers;
}

// Every result in its place by number, whatever the order and the thread it
// is kept from; the best form keeps the first M of the rank order and counts
// every combination in its summary.
TEST(ResultKeeper, EveryFormByNumberBestFormTheFirstMOfTheRanking) {
    std::vector<combination_result> all;
    for (int number = 1; number <= 400; ++number) {
        combination_result result;
        result.number = number;
        result.columns = {1 + number % 3};
        result.score = number % 11 == 0 ? NAN : static_cast<double>((number * 37) % 101);
        all.push_back(result);
    }
    const std::vector<std::size_t> ranked = rank_order(all);
    for (const std::size_t best : {std::size_t{0}, std::size_t{1}, std::size_t{25}, std::size_t{400}}) {
        std::vector<combination_result> offered = all;
        std::shuffle(offered.begin(), offered.end(), std::mt19937(5));
        result_keeper keeper = make_result_keeper(best, {1, 400}, pool);
        {
            std::vector<std::jthread> workers;
            for (int w = 0; w < 4; ++w)
                workers.emplace_back([&, w] {
                    for (std::size_t i = static_cast<std::size_t>(w); i < offered.size(); i += 4)
                        keep(keeper, combination_result(offered[i]));
                });
        }
        if (best > 0) {
            EXPECT_EQ(keeper.summary.all.combinations, 400u);
        }
        const std::vector<combination_result> kept = take_results(keeper);
        ASSERT_EQ(kept.size(), best == 0 ? 400u : best) << best;
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i].number, best == 0 ? static_cast<int>(i) + 1 : all[ranked[i]].number) << best << " " << i;
    }
}

// The every form's part, byte for byte as the layout reads: the head, one
// line per combination in number order, the closing line with the checksum of
// everything before it.
TEST(SearchParts, EveryFormLayout) {
    const std::string head = "hledani_deskriptoru cast 1 z 1\nmetoda: MD\nnejlepsich: 0\nkombinace 1-3\n"
                             "1\t10\t0\t0.5\t12.25\n2\t10\t1\t0.5\t3.5\n3\t10\t0\t0.5\tnan\n";
    EXPECT_EQ(part_text(format_of(0), three_pairs(), {}), head + "konec 3 kontrola " + text_checksum(head) + "\n");
}

// Written and read back, each form's part is what its slice kept: the every
// form each combination with its columns, the best form the best M and the
// slice's summary, added to what the keeper held of the parts before it and
// counted once.
TEST(SearchParts, EachFormReadsBackAsKept) {
    const working_folder folder;
    for (const std::size_t best : {std::size_t{0}, std::size_t{2}}) {
        result_keeper written = make_result_keeper(best, {1, 3}, pool);
        for (combination_result& result : three_pairs()) keep(written, std::move(result));
        const std::vector<combination_result> kept = take_results(written);
        folder.write("part.txt", part_text(format_of(best), kept, written.summary));
        if (best > 0) {
            const std::string text = folder.read("part.txt");
            EXPECT_NE(text.find("\n2\t10\t1\t0.5\t3.5\n1\t10\t0\t0.5\t12.25\nvse\t3\t2\t3.5\t12.25\t"), std::string::npos);
            EXPECT_NE(text.find("\ndeskriptor\t3\t12.25\t2\t1\t3.5\t3.5\t"), std::string::npos);
        }

        result_keeper read = make_result_keeper(best, {1, 3}, pool);
        std::string difference;
        ASSERT_EQ(read_part(folder.path("part.txt").string(), format_of(best), pairs, 0, read, difference),
                  part_state::whole)
            << best;
        if (best > 0) {
            EXPECT_EQ(read.summary.all.combinations, 3u);
        }
        const std::vector<combination_result> back = take_results(read);
        EXPECT_EQ(numbers_of(back), best == 0 ? std::vector<int>({1, 2, 3}) : std::vector<int>({2, 1}));
        for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].columns, kept[i].columns);
    }
}

// A part that is not this search's slice, whole, is refused, and says how.
TEST(SearchParts, DamagedOrForeignPartsAreRefused) {
    struct damage {
        const char* name;
        std::size_t written_best;  // the form the part was written in
        std::string (*change)(std::string);
        part_state state;
    };
    const damage cases[] = {
        {"whole", 0, [](std::string t) { return t; }, part_state::whole},
        {"line ends CR LF", 2, [](std::string t) {
             std::string crlf;
             for (const char c : t) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }, part_state::whole},
        {"last line lost", 0, [](std::string t) { return t.substr(0, t.rfind("konec")); }, part_state::cut_short},
        {"summary lost", 2, [](std::string t) { return t.substr(0, t.find("deskriptor\t2")); }, part_state::cut_short},
        {"figure edited", 0, [](std::string t) { return t.replace(t.find("12.25"), 5, "12.26"); }, part_state::altered},
        {"closed without checksum", 0, [](std::string t) { return t.substr(0, t.rfind(" kontrola")) + "\n"; },
         part_state::unchecked},
        {"other identity", 0, [](std::string t) { return t.replace(t.find("MD"), 2, "CE"); }, part_state::foreign},
        {"of the other form", 2, [](std::string t) { return t; }, part_state::foreign},
    };
    const working_folder folder;
    for (const damage& c : cases) {
        const std::size_t read_best = c.state == part_state::foreign && c.written_best > 0 ? 0 : c.written_best;
        result_keeper written = make_result_keeper(c.written_best, {1, 3}, pool);
        for (combination_result& result : three_pairs()) keep(written, std::move(result));
        const std::vector<combination_result> kept = take_results(written);
        folder.write("part.txt", c.change(part_text(format_of(c.written_best), kept, written.summary)));
        result_keeper read = make_result_keeper(read_best, {1, 3}, pool);
        std::string difference;
        EXPECT_EQ(read_part(folder.path("part.txt").string(), format_of(read_best), pairs, 0, read, difference), c.state)
            << c.name;
        if (c.state == part_state::foreign) {
            EXPECT_NE(difference, "") << c.name;
        }
    }
    result_keeper read = make_result_keeper(0, {1, 3}, pool);
    std::string difference;
    EXPECT_EQ(read_part(folder.path("none.txt").string(), format_of(0), pairs, 0, read, difference),
              part_state::missing);
}

}  // namespace
