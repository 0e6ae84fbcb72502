// The files of a forward selection: its own page of the steps and its own
// list for a detailed run, beside those of --vsechny (docs/hledani_deskriptoru.md: "What it writes").

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

program_run search(const working_folder& folder, const std::vector<std::string>& arguments) {
    return run_program(HLEDANI_DESKRIPTORU_EXE, folder.root(), arguments);
}

// "krok 2, n=2: 3 10  skore 43.5791  podil s darci 0.9748;  druha nejlepsi: 2 3  skore 44.7991  podil s darci 1.0000"
// as the cells of the page's row: step, n, added, set, score, share, and the
// runner-up's set, score and share.
std::vector<std::string> row_of_console_step(const std::string& line, const std::string& before) {
    const auto between = [&](const std::string& from, const std::string& to, std::size_t& at) {
        const std::size_t start = line.find(from, at) + from.size();
        at = line.find(to, start);
        return line.substr(start, at - start);
    };
    std::size_t at = 0;
    const std::string step = between("krok ", ",", at);
    const std::string n = between("n=", ":", at);
    const std::string set = between(": ", "  skore", at);
    const std::string score = between("skore ", "  podil", at);
    const std::string share = between("darci ", ";", at);
    const std::string runner = between("nejlepsi: ", "  skore", at);
    const std::string runner_score = between("skore ", "  podil", at);
    const std::string runner_share = line.substr(line.rfind(' ') + 1);
    std::string added;
    std::istringstream columns(set);
    for (std::string column; columns >> column;)
        if ((" " + before + " ").find(" " + column + " ") == std::string::npos) added += (added.empty() ? "" : " ") + column;
    return {step, n, added, set, score, share, runner, runner_score, runner_share};
}

// --vsechny 3 and --postupne --max 3 in one folder: the forward selection
// leaves the list of --vsechny 3 as it was and writes its own; its page
// shows the steps in order, each with what it added, its set, score and share
// and the runner-up of the step, as the console lists them, and why it ended;
// nothing of the ranking page (no "best combinations", no ranks).
TEST(ForwardFiles, OwnPageAndListBesideTheRanking) {
    const working_folder folder;
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
    ASSERT_EQ(search(folder, {"--vsechny", "3", "--deskriptory", "1-6"}).status, 0);
    const std::string list_of_all = folder.read("output_data/hledani_MD/nejlepsi_kombinace_3.txt");
    const program_run forward = search(folder, {"--postupne", "--max", "3", "--deskriptory", "1-6"});
    ASSERT_EQ(forward.status, 0) << forward.err;

    EXPECT_EQ(folder.read("output_data/hledani_MD/nejlepsi_kombinace_3.txt"), list_of_all);
    EXPECT_NE(forward.out.find("zapsano: output_data/hledani_MD/postupne.txt\n"
                               "zapsano: output_data/hledani_MD/postupne.html\n"
                               "zapsano: output_data/hledani_MD/nejlepsi_kombinace_postupne_3.txt\n"),
              std::string::npos)
        << forward.out;

    std::vector<std::string> steps;
    std::istringstream console(forward.out);
    for (std::string line; std::getline(console, line);)
        if (line.starts_with("krok ")) steps.push_back(line);
    ASSERT_EQ(steps.size(), 3u);
    // The list for a detailed run starts with the last step's set.
    const std::vector<std::string> last = row_of_console_step(steps.back(), "");
    std::string first_listed = last[3];
    for (char& c : first_listed)
        if (c == ' ') c = '\t';
    EXPECT_TRUE(folder.read("output_data/hledani_MD/nejlepsi_kombinace_postupne_3.txt").starts_with(first_listed + "\n"));

    const std::string page = folder.read("output_data/hledani_MD/postupne.html");
    EXPECT_NE(page.find("<h1>Hledani deskriptoru: postupny vyber - metoda MD</h1>"), std::string::npos);
    EXPECT_NE(page.find("<p>Konec: dosazeno --max.</p>"), std::string::npos);
    for (const char* not_there : {"nejlepsich kombinaci", "poradi 1", "Kombinaci:"})
        EXPECT_EQ(page.find(not_there), std::string::npos) << not_there;
    std::string before;
    std::size_t at = 0;
    for (const std::string& step : steps) {
        const std::vector<std::string> cells = row_of_console_step(step, before);
        std::string row = "<tr>";
        for (std::size_t i = 0; i < cells.size(); ++i)
            row += (i == 2 || i == 3 || i == 6 ? "<td class=\"text\">" : "<td>") + cells[i] + "</td>";
        row += "</tr>";
        const std::size_t found = page.find(row, at);
        EXPECT_NE(found, std::string::npos) << row;
        if (found != std::string::npos) at = found;
        before = cells[3];
    }
}

}  // namespace
