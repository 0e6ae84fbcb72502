#include "support/working_folder.h"

#include "run/run_driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

working_folder::working_folder() {
    std::string pattern = (fs::temp_directory_path() / "vyber_donoru_test_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

working_folder::~working_folder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void working_folder::write(const std::string& relative, const std::string& content) const {
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string working_folder::read(const std::string& relative) const { return read_file(path(relative)); }

bool working_folder::exists(const std::string& relative) const { return fs::exists(path(relative)); }

std::vector<std::string> working_folder::list(const std::string& relative) const {
    std::vector<std::string> names;
    const fs::path base = path(relative);
    for (const auto& entry : fs::recursive_directory_iterator(base))
        if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), base).string());
    std::sort(names.begin(), names.end());
    return names;
}

void working_folder::write_inputs(const std::string& settings_clus, const std::string& parameters,
                                  const std::string& descriptors, const std::string& settings_deskriptory,
                                  const std::string& combinations) const {
    write("settings/settings_clus.txt", settings_clus);
    write("input_data/parametry_modelu.txt", parameters);
    write("input_data/nenorm_deskriptory_povodi.txt", descriptors);
    write("settings/settings_deskriptory.txt", settings_deskriptory);
    write("settings/kombinace_deskriptoru.txt", combinations);
    fs::create_directories(path("errors"));
}

namespace {

// Runs `start` in a child process in the folder, standard input from
// /dev/null and standard output to a file, and collects both.
template <class Start>
run_result run_child(const working_folder& folder, Start start) {
    const fs::path console_file = folder.root().parent_path() / (folder.root().filename().string() + ".console");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (chdir(folder.root().c_str()) != 0) _exit(126);
        std::FILE* in = std::freopen("/dev/null", "r", stdin);
        std::FILE* out = std::freopen(console_file.c_str(), "w", stdout);
        if (in == nullptr || out == nullptr) _exit(126);
        start();
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    run_result result;
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    result.console = read_file(console_file);
    fs::remove(console_file);
    return result;
}

}  // namespace

run_result run_tool(const working_folder& folder) {
    return run_child(folder, [] {
        execl(VYBER_DONORU_EXE, "vyber_donoru", static_cast<char*>(nullptr));
        _exit(127);
    });
}

run_result run_driver_in(const working_folder& folder, int workers) {
    return run_child(folder, [workers] {
        const int status = run_vyber_donoru(workers);
        std::fflush(stdout);
        _exit(status);
    });
}

std::map<std::string, std::string> folder_contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    if (!fs::exists(folder)) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) contents[fs::relative(entry.path(), folder).string()] = read_file(entry.path());
    return contents;
}
