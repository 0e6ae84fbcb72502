/*
 * Creates a results folder with its missing parents and returns the path as given, or stops the
 * run.
 */
#include "run/output_folder.h"

#include <filesystem>
#include <system_error>

#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

std::string make_results_folder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // This test decides, not the error of the creation, so a folder that already exists passes.
    if (!std::filesystem::is_directory(folder, error)) stop_run(stop_message::cannot_create_folder, folder.c_str());
    return folder;
}
