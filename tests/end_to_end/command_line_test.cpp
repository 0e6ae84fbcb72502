// The command line of the four tools (docs/vyber_donoru.md, "Running the tools"): --help,
// --version and every wrong argument touch nothing of the working folder;
// vyber_donoru's --pracovni-slozka runs in that folder and --bez-pauzy ends
// without the pause, which a run on a terminal otherwise makes.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

void copy_example(const working_folder& folder) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Every file with its bytes and every folder of a tree.
std::map<std::string, std::string> tree_of(const fs::path& root) {
    std::map<std::string, std::string> tree = folder_contents(root);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory()) tree[fs::relative(entry.path(), root).string() + "/"] = "";
    return tree;
}

struct tool {
    const char* name;
    const char* executable;
};

const tool tools[] = {{"vyber_donoru", VYBER_DONORU_EXE},
                      {"vyhodnoceni_kombinaci", VYHODNOCENI_KOMBINACI_EXE},
                      {"prenos_parametru", PRENOS_PARAMETRU_EXE},
                      {"hledani_deskriptoru", HLEDANI_DESKRIPTORU_EXE}};

// "<tool> <version>" and, in a build from a git checkout, " (git <commit>)".
bool is_version_line(const std::string& text, const std::string& tool_name) {
    const std::string start = tool_name + " " + SUITE_VERSION_EXPECTED;
    if (text == start + "\n") return true;
    if (!text.starts_with(start + " (git ") || !text.ends_with(")\n")) return false;
    const std::string commit = text.substr(start.size() + 6, text.size() - start.size() - 8);
    const std::string hash = commit.ends_with("-dirty") ? commit.substr(0, commit.size() - 6) : commit;
    return hash.size() >= 7 && hash.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(CommandLine, HelpVersionAndWrongArgumentsTouchNothingOfAFolderWithResults) {
    const working_folder folder;
    copy_example(folder);
    ASSERT_EQ(run_program(VYBER_DONORU_EXE, folder.root(), {}).status, 0);
    ASSERT_EQ(run_program(VYHODNOCENI_KOMBINACI_EXE, folder.root(), {}).status, 0);
    const std::map<std::string, std::string> before = tree_of(folder.root());

    for (const tool& t : tools) {
        const std::string help = std::string(" (napoveda: ") + t.name + " --help)\n";
        for (const char* option : {"--help", "-h"}) {
            const program_run run = run_program(t.executable, folder.root(), {option});
            EXPECT_EQ(run.status, 0) << t.name << option;
            EXPECT_TRUE(run.out.starts_with(std::string("pouziti: ") + t.name + " ")) << t.name << option;
            EXPECT_NE(run.out.find("--version"), std::string::npos) << t.name << option;
            EXPECT_EQ(run.err, "") << t.name << option;
        }
        const program_run version = run_program(t.executable, folder.root(), {"--version"});
        EXPECT_EQ(version.status, 0) << t.name;
        EXPECT_TRUE(is_version_line(version.out, t.name)) << version.out;
        EXPECT_EQ(version.err, "") << t.name;

        const struct {
            std::vector<std::string> arguments;
            std::string message;
        } wrong[] = {
            {{"--bogus"}, "neznama volba '--bogus'" + help},
            {{"--help", "--bogus"}, "neznama volba '--bogus'" + help},
            {{"extra"}, "nadbytecny argument 'extra'" + help},
            {{"--version=1"}, "volba --version nema hodnotu" + help},
            {{"--pracovni-slozka"}, "volba --pracovni-slozka vyzaduje hodnotu" + help},
        };
        for (const auto& w : wrong) {
            const program_run run = run_program(t.executable, folder.root(), w.arguments);
            EXPECT_EQ(run.status, 1) << t.name << w.message;
            EXPECT_EQ(run.out, "") << t.name << w.message;
            EXPECT_EQ(run.err, w.message) << t.name;
        }
    }
    EXPECT_EQ(tree_of(folder.root()), before);
}

// docs/stops.md, the last row of vyber_donoru's table: standard output that
// could not be written (a full disk behind a redirection) ends every tool
// with "nelze zapsat vystup na konzoli" on the error stream and status 1, be
// it --help or a run of vyhodnoceni_kombinaci, whose report is its console.
TEST(CommandLine, EveryToolsConsoleOnAFullDiskEndsWithStatusOne) {
    const working_folder folder;
    copy_example(folder);
    ASSERT_EQ(run_program(VYBER_DONORU_EXE, folder.root(), {"--bez-pauzy"}).status, 0);
    const auto on_full_disk = [&](const char* executable, const std::string& arguments) {
        return "cd '" + folder.root().string() + "' && '" + executable + "' " + arguments +
               " </dev/null >/dev/full 2>stderr.txt";
    };
    for (const tool& t : tools) {
        EXPECT_EQ(run_command(on_full_disk(t.executable, "--help")), 1) << t.name;
        EXPECT_EQ(folder.read("stderr.txt"), "nelze zapsat vystup na konzoli\n") << t.name;
    }
    EXPECT_EQ(run_command(on_full_disk(VYHODNOCENI_KOMBINACI_EXE, "")), 1);
    const std::string err = folder.read("stderr.txt");
    EXPECT_TRUE(err.ends_with("nelze zapsat vystup na konzoli\n")) << err;
}

TEST(CommandLine, WorkingFolderOptionRunsThereAsARunInTheFolderDoes) {
    const working_folder here;
    const working_folder there;
    copy_example(here);
    copy_example(there);
    const program_run in_folder = run_program(VYBER_DONORU_EXE, here.root(), {});
    const fs::path elsewhere = there.root().parent_path();
    const program_run by_option =
        run_program(VYBER_DONORU_EXE, elsewhere, {"--pracovni-slozka", there.root().string(), "--bez-pauzy"});
    EXPECT_EQ(by_option.status, 0);
    EXPECT_EQ(by_option.out, in_folder.out);
    EXPECT_EQ(by_option.err, "");
    EXPECT_EQ(folder_contents(there.root()), folder_contents(here.root()));

    const program_run missing = run_program(VYBER_DONORU_EXE, elsewhere, {"--pracovni-slozka=/nonexistent/run"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "pracovni slozka /nonexistent/run neexistuje\n");
}

#ifndef _WIN32
// A pseudo-terminal is POSIX; the Windows console pause is checked by hand
// (docs/windows.md, "Windows").
// A run of vyber_donoru with a terminal as its standard input and output: what
// it printed, its status, and whether it asked for a key (which is given).
struct terminal_run {
    int status = -1;
    std::string output;
    bool paused = false;
};

terminal_run run_on_terminal(const fs::path& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> copies = arguments;
    std::string program = "vyber_donoru";
    std::vector<char*> argv{program.data()};
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("forkpty failed");
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        execv(VYBER_DONORU_EXE, argv.data());
        _exit(127);
    }
    terminal_run run;
    char buffer[4096];
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 20000) <= 0) {  // a pause nobody answers: the test fails, it does not hang
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0) break;  // the child closed the terminal
        run.output.append(buffer, static_cast<std::size_t>(got));
        if (!run.paused && run.output.find("Pokracujte stisknutim libovolne klavesy") != std::string::npos) {
            run.paused = true;
            if (write(terminal, "x", 1) != 1) break;
        }
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    close(terminal);
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    return run;
}

TEST(CommandLine, OnATerminalTheRunPausesAtItsEndAndAfterAStopUnlessToldNotTo) {
    const working_folder folder;
    copy_example(folder);
    folder.write("settings/settings_clus.txt", "1 2.0 1 2.0 1 0.9 0.2 2 1\n");  // one target
    const struct {
        std::vector<std::string> arguments;
        bool stop;
        bool paused;
    } cases[] = {
        {{}, false, true}, {{"--bez-pauzy"}, false, false}, {{}, true, true}, {{"--bez-pauzy"}, true, false}};
    for (const auto& c : cases) {
        if (c.stop) folder.write("settings/settings_deskriptory.txt", "4 9\n");
        const terminal_run run = run_on_terminal(folder.root(), c.arguments);
        EXPECT_EQ(run.status, c.stop ? 1 : 0) << run.output;
        EXPECT_EQ(run.paused, c.paused) << run.output;
        const char* last = c.stop ? "nepodporovany zpusob normalizace: 9" : "pocet povodi s max odchylkou";
        EXPECT_NE(run.output.find(last), std::string::npos) << run.output;
    }
}

#endif

}  // namespace
