/*
 * Keeps a process-wide list of the files read, with size and checksum, behind one mutex. Entries
 * are built before the lock is taken, so hashing a large file does not hold up other threads, and
 * readers get a copy.
 */
#include "common/read_log.h"

#include <mutex>

#include "vocabulary/paths.h"

namespace {

std::mutex log_mutex;
std::vector<file_read>& read_log() {
    static std::vector<file_read> log;
    return log;
}

bool in_settings_folder(const std::string& path) {
    const std::string folder = std::string(folder_paths::settings_folder) + "/";
    return path.starts_with(folder) || path.find("/" + folder) != std::string::npos;
}

}  // namespace

std::uint64_t fnv1a_64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // The cast keeps a byte from 0x80 up from being sign-extended into the upper bits of the
        // hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

void log_file_read(const std::string& path, std::string_view bytes) {
    file_read entry{path, bytes.size(), fnv1a_64(bytes), {}};
    if (in_settings_folder(path)) entry.text = bytes;
    const std::lock_guard lock(log_mutex);
    // The same path with changed bytes gets a further entry.
    for (const file_read& earlier : read_log())
        if (earlier.path == entry.path && earlier.checksum == entry.checksum && earlier.size == entry.size) return;
    read_log().push_back(std::move(entry));
}

std::vector<file_read> files_read() {
    const std::lock_guard lock(log_mutex);
    return read_log();
}
