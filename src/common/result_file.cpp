/*
 * Writes result files through the platform layer and turns its false returns into stops that name
 * the path. Only the try variant hands the failure back to its caller.
 */
#include "common/result_file.h"

#include <algorithm>

#include "common/run_stop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "vocabulary/stop_messages.h"

bool try_write_result_file(const std::string& path, std::string_view bytes, write_mode mode) {
    return write_file(path, bytes, mode == write_mode::append);
}

void write_result_file(const std::string& path, std::string_view bytes, write_mode mode) {
    if (!try_write_result_file(path, bytes, mode)) stop_run(stop_message::cannot_write, path.c_str());
}

// Paths in `written` are left alone and must be spelled as in `companions`, since they are
// compared as text. A failed removal stops at once, with earlier companions already gone.
void remove_unwritten(std::span<const std::string> companions, std::span<const std::string> written) {
    for (const std::string& path : companions)
        if (std::find(written.begin(), written.end(), path) == written.end() && !remove_file_if_present(path))
            stop_run(stop_message::cannot_remove, path.c_str());
}

void write_result_file_whole(const std::string& path, std::string_view bytes) {
    if (!write_file_whole(path, bytes)) stop_run(stop_message::cannot_write, path.c_str());
}
