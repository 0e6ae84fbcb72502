/*
 * Wraps std::filesystem so that paths go in and out as UTF-8 and failures of its calls come back
 * as return values, through the error_code overloads, instead of exceptions.
 */
#include "platform/folders.h"

#include <filesystem>
#include <system_error>

namespace {

// A path from UTF-8 text: char8_t is UTF-8 on every system, where a plain
// char string would be read in the Windows code page.
std::filesystem::path utf8_path(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

}  // namespace

bool is_folder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(utf8_path(path), error);
}

bool make_folders(const std::string& path) {
    std::error_code error;
    // The error is left unread, since the check afterwards decides: a folder that already exists
    // counts as success.
    std::filesystem::create_directories(utf8_path(path), error);
    return is_folder(path);
}

bool remove_folder_tree(const std::string& path) {
    std::error_code error;
    // A missing path is no error for remove_all.
    std::filesystem::remove_all(utf8_path(path), error);
    return !error;
}

bool remove_file_if_present(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file = utf8_path(path);
    // Needed because filesystem::remove would also delete an empty folder.
    if (std::filesystem::is_directory(file, error)) return false;
    std::filesystem::remove(file, error);
    return !error;
}

bool enter_folder(const std::string& path) {
    std::error_code error;
    // Changes how relative paths resolve for the whole process, in all its threads.
    std::filesystem::current_path(utf8_path(path), error);
    return !error;
}

std::string current_folder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return ".";
    const std::u8string text = folder.u8string();
    return std::string(text.begin(), text.end());
}
