/*
 * The old tree is removed whole before the folder is made again, and a failed removal stops the
 * run in between.
 */
#include "prenos_parametru/fresh_folder.h"

#include "common/run_stop.h"
#include "platform/folders.h"
#include "vocabulary/stop_messages.h"
#include "working_folder/output_folder.h"

std::string make_fresh_results_folder(const std::string& folder) {
    if (!remove_folder_tree(folder)) stop_without_pause(stop_message::transfer::cannot_clear_folder, folder.c_str());
    return make_results_folder(folder);
}
