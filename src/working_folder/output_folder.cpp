/*
 * Makes a results folder through make_folders and hands its path back, or stops the run.
 */
#include "working_folder/output_folder.h"

#include "common/run_stop.h"
#include "platform/folders.h"
#include "vocabulary/stop_messages.h"

std::string make_results_folder(const std::string& folder) {
    if (!make_folders(folder)) stop_run(stop_message::cannot_create_folder, folder.c_str());
    return folder;
}
