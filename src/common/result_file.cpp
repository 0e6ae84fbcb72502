#include "common/result_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// One open, one write of the whole content, one close: the file is created
// with the usual permissions (0666 less the umask), replaced or appended to.
bool try_write_result_file(const std::string& path, std::string_view bytes, write_mode mode) {
    // Without blocking: a named pipe in a result's place fails at once instead
    // of waiting for a reader.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (mode == write_mode::append ? O_APPEND : O_TRUNC);
    const int descriptor = ::open(path.c_str(), flags, 0666);
    if (descriptor < 0) return false;
    const bool written = write_all(descriptor, bytes);
    // The close is checked too: a full disk may first show itself there.
    const bool closed = ::close(descriptor) == 0;
    return written && closed;
}

void write_result_file(const std::string& path, std::string_view bytes, write_mode mode) {
    if (!try_write_result_file(path, bytes, mode)) stop_run(stop_message::cannot_write, path.c_str());
}

void write_result_file_whole(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    // fsync before the rename: after a crash the name holds the whole content
    // or the old file, never an empty one.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    const int descriptor = ::open(temporary.c_str(), flags, 0666);
    bool written = descriptor >= 0 && write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (descriptor >= 0) written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        stop_run(stop_message::cannot_write, path.c_str());
    }
}
