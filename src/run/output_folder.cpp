#include "run/output_folder.h"

#include <filesystem>
#include <system_error>

#include "common/run_stop.h"
#include "common/stop_messages.h"

std::string make_output_folder(int combination_number) {
    const std::string folder = "output_data/output_data_" + std::to_string(combination_number);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) stop_run(stop_message::cannot_create_folder, folder.c_str());
    return folder + "/";
}
