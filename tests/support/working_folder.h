#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A temporary working folder for one test, removed when the test ends.
class working_folder {
public:
    working_folder();
    ~working_folder();
    working_folder(const working_folder&) = delete;
    working_folder& operator=(const working_folder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(const std::string& relative) const { return root_ / relative; }

    // Writes a file (making its folders), replacing what was there.
    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // Files under a folder, relative to it with '/' between folders, sorted.
    std::vector<std::string> list(const std::string& relative) const;

    // The five input files of a run; the settings as their file text.
    void write_inputs(const std::string& settings_clus, const std::string& parameters, const std::string& descriptors,
                      const std::string& settings_deskriptory, const std::string& combinations) const;

private:
    std::filesystem::path root_;
};

struct run_result {
    int status = -1;
    std::string console;
};

// Runs the built vyber_donoru in the folder, standard input not a terminal.
run_result run_tool(const working_folder& folder);

// Runs the tool's driver with the given number of workers as if it were the
// tool started in the folder (see run_function; the tool itself takes its
// number of workers from the hardware).
run_result run_driver_in(const working_folder& folder, int workers);

// Every file under a folder with its content, by path relative to the folder
// ('/' between folders).
std::map<std::string, std::string> folder_contents(const std::filesystem::path& folder);

// The whole content of a file.
std::string read_file(const std::filesystem::path& path);

// The whole content of a file, which is then removed.
std::string take_file(const std::filesystem::path& path);
