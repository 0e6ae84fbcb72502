/*
 * Gives each test a private folder tree and the means to fill it, run the tool in it and inspect
 * the results. Creating the folder and starting processes are left to the program_run functions,
 * which in turn use `take_file` from here to collect captured output. Files are read and written
 * in binary mode, so comparisons see the exact bytes.
 */
#include "support/working_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/program_run.h"
#include "vyber_donoru/run_driver.h"

namespace fs = std::filesystem;

working_folder::working_folder() : root_(make_temporary_folder("vyber_donoru_test_")) {}

working_folder::~working_folder() {
    std::error_code ignored;
    // The overload with an error code keeps the destructor from throwing; what cannot be removed
    // stays behind.
    fs::remove_all(root_, ignored);
}

void working_folder::write(const std::string& relative, const std::string& content) const {
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    // A file that failed to open is caught here too, since writing to a failed stream leaves it
    // failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    // For an empty file this sets the fail state of `content`, but the result is still the empty
    // string.
    content << in.rdbuf();
    return content.str();
}

std::string take_file(const fs::path& file) {
    // If reading throws, the file is not removed.
    std::string content = read_file(file);
    fs::remove(file);
    return content;
}

std::string working_folder::read(const std::string& relative) const { return read_file(path(relative)); }

bool working_folder::exists(const std::string& relative) const { return fs::exists(path(relative)); }

std::vector<std::string> working_folder::list(const std::string& relative) const {
    std::vector<std::string> names;
    const fs::path base = path(relative);
    for (const auto& entry : fs::recursive_directory_iterator(base))
        if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), base).generic_string());
    // Directory iteration has no fixed order, so sorting makes the list comparable.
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
    // This folder starts without a file, so `write` would not have made it.
    fs::create_directories(path("errors"));
}

run_result run_tool(const working_folder& folder) {
    // Only status and standard output are passed on; `run.err` is dropped.
    const program_run run = run_program(VYBER_DONORU_EXE, folder.root(), {});
    return {run.status, run.out};
}

run_result run_driver_in(const working_folder& folder, int workers) {
    // On POSIX the driver runs in a forked child, so changes it makes to global state do not reach
    // the test.
    const program_run run = run_function(folder.root(), [workers] { return run_vyber_donoru(workers); });
    return {run.status, run.out};
}

std::map<std::string, std::string> folder_contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    // A missing folder counts as empty here, whereas `list` throws for one.
    if (!fs::exists(folder)) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) contents[fs::relative(entry.path(), folder).generic_string()] = read_file(entry.path());
    return contents;
}
