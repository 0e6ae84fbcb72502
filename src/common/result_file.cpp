#include "common/result_file.h"

#include <cstdio>

#include "common/run_stop.h"
#include "common/stop_messages.h"

bool try_write_result_file(const std::string& path, std::string_view bytes, write_mode mode) {
    std::FILE* file = std::fopen(path.c_str(), mode == write_mode::append ? "ab" : "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0;
    // The close is checked too: a full disk may first show itself there.
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

void write_result_file(const std::string& path, std::string_view bytes, write_mode mode) {
    if (!try_write_result_file(path, bytes, mode)) stop_run(stop_message::cannot_write, path.c_str());
}
