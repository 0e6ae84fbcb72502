/*
 * Deletes a results folder with everything in it and makes it again, so no file of an earlier run
 * stays among the new ones.
 */
#include "prenos/fresh_folder.h"

#include <filesystem>
#include <system_error>

#include "common/run_stop.h"
#include "run/output_folder.h"
#include "vocabulary/stop_messages.h"

std::string make_fresh_results_folder(const std::string& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) stop_without_pause(stop_message::transfer::cannot_clear_folder, folder.c_str());
    return make_results_folder(folder);
}
