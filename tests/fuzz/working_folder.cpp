// A whole run on a fuzzed working folder. One input holds the input files,
// separated by the byte 0x1E (ASCII record separator), in this order:
//
//   settings/settings_clus.txt
//   input_data/parametry_modelu.txt
//   input_data/nenorm_deskriptory_povodi.txt
//   settings/settings_deskriptory.txt
//   settings/kombinace_deskriptoru.txt
//   errors/chybove_hlaseni.txt (the log of an earlier run)
//
// A file the input does not reach is missing; parts after the sixth are not
// used. Each run gets a fresh temporary folder, removed afterwards. The run
// must end with status 0 or 1, and status 0 only without an error log.
//
// A run costs about combinations x catchments^2 x curve terms, so inputs whose
// raw line counts (and longest combination line, which bounds the terms) make
// that product large are skipped: the harness keeps every run short, the tool
// itself takes files of any size.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz_support.h"
#include "vyber_donoru/run_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr char separator = '\x1e';
const char* const file_paths[] = {
    "settings/settings_clus.txt",        "input_data/parametry_modelu.txt",
    "input_data/nenorm_deskriptory_povodi.txt", "settings/settings_deskriptory.txt",
    "settings/kombinace_deskriptoru.txt", "errors/chybove_hlaseni.txt",
};
constexpr std::size_t file_count = std::size(file_paths);

// Raw line limits (a line end counts one line more), and the limit of
// combination lines x descriptor lines^2 x terms, the terms of a combination
// line of b bytes being at most b / 2 + 1.
constexpr std::size_t parameter_line_limit = 128;
constexpr std::size_t descriptor_line_limit = 64;
constexpr std::size_t run_cost_limit = 12000;

fs::path start_folder;
fs::path temp_base;

std::size_t raw_lines(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1; }

std::size_t longest_line(std::string_view text) {
    std::size_t longest = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        longest = std::max(longest, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return longest;
}

void write_file(const fs::path& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    fuzz::require(!error, "the input's folders are made");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    fuzz::require(file != nullptr, "an input file opens");
    fuzz::require(std::fwrite(content.data(), 1, content.size(), file) == content.size(), "an input file is written");
    fuzz::require(std::fclose(file) == 0, "an input file is closed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_process();
    start_folder = fs::current_path();
    // VYBER_DONORU_FUZZ_TMP names a faster folder (e.g. /dev/shm) for the runs.
    const char* base = std::getenv("VYBER_DONORU_FUZZ_TMP");
    temp_base = base != nullptr ? fs::path(base) : fs::temp_directory_path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> parts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (parts.size() < file_count) {
        const std::size_t end = rest.find(separator);
        parts.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (parts.size() > 1 && raw_lines(parts[1]) > parameter_line_limit) return -1;
    if (parts.size() > 2 && raw_lines(parts[2]) > descriptor_line_limit) return -1;
    if (parts.size() > 4) {
        const std::size_t catchments = raw_lines(parts[2]);
        const std::size_t terms = longest_line(parts[4]) / 2 + 1;
        if (raw_lines(parts[4]) * catchments * catchments * terms > run_cost_limit) return -1;
    }

    std::string folder = (temp_base / "vyber_donoru_fuzz_XXXXXX").string();
    fuzz::require(::mkdtemp(folder.data()) != nullptr, "a temporary folder is made");
    for (std::size_t f = 0; f < parts.size(); ++f) write_file(fs::path(folder) / file_paths[f], parts[f]);

    fuzz::require(::chdir(folder.c_str()) == 0, "into the working folder");
    const int status = run_vyber_donoru(1);
    const bool error_log = fs::exists("errors/chybove_hlaseni.txt");
    fuzz::require(::chdir(start_folder.c_str()) == 0, "back from the working folder");

    std::error_code error;
    fs::remove_all(folder, error);
    fuzz::require(!error, "the working folder is removed");
    fuzz::require(status == 0 || status == 1, "status 0 or 1");
    fuzz::require(status == 1 || !error_log, "no normal end while the error log exists");
    return 0;
}
