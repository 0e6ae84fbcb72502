/*
 * Implements the file calls on Win32 handles, with each path converted from UTF-8 to wide text
 * first. Both writers share write_all and report success only if the closing of the handle
 * succeeded too.
 */
#include "platform/files.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace {

// Other programs may read, write or delete the file meanwhile, as on POSIX.
constexpr DWORD shared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit length, which a string_view may exceed, so at most 1 GiB goes
        // out per call: 2.5 GiB take chunks of 1, 1 and 0.5.
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        // A write of zero bytes counts as a failure, or the loop would never end.
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

file_read_status read_regular_file(const std::string& path, std::string& text) {
    text.clear();
    const std::wstring name = wide_from_utf8(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // Tested before opening, because CreateFileW without FILE_FLAG_BACKUP_SEMANTICS fails on a
    // folder, which would then be reported as missing.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return file_read_status::not_regular;
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, shared, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return file_read_status::missing;
    // A console, NUL, a printer port or a pipe is no file of the disk.
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return file_read_status::not_regular;
    }
    // The size only saves reallocations; the loop reads until a read yields 0 bytes, so a file
    // that grows meanwhile is still read to its end.
    text.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            CloseHandle(file);
            text.clear();
            return file_read_status::unreadable;
        }
        if (got == 0) break;
        text.append(buffer, got);
    }
    CloseHandle(file);
    return file_read_status::read;
}

bool write_file(const std::string& path, std::string_view bytes, bool append) {
    const std::wstring name = wide_from_utf8(path);
    // FILE_APPEND_DATA alone makes every write land at the end of the file,
    // as O_APPEND does.
    const HANDLE file = append ? CreateFileW(name.c_str(), FILE_APPEND_DATA, shared, nullptr, OPEN_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)
                               : CreateFileW(name.c_str(), GENERIC_WRITE, shared, nullptr, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = write_all(file, bytes);
    // Closed in a statement of its own, so that the handle is released after a failed write too.
    const bool closed = CloseHandle(file) != 0;
    return written && closed;
}

bool write_file_whole(const std::string& path, std::string_view bytes) {
    const std::wstring name = wide_from_utf8(path);
    // Lies in the same folder as the target, so the move is a rename within it: "a.html" in
    // process 4120 becomes "a.html.tmp4120".
    const std::wstring temporary = name + L".tmp" + std::to_wstring(GetCurrentProcessId());
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, shared, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Flushed before the move, so that the name does not come to stand for content not yet on the
    // disk.
    bool written = file != INVALID_HANDLE_VALUE && write_all(file, bytes) && FlushFileBuffers(file) != 0;
    // CloseHandle stands first in the condition; after "written &&" it would be skipped on a
    // failed write.
    if (file != INVALID_HANDLE_VALUE) written = CloseHandle(file) != 0 && written;
    // Without MOVEFILE_REPLACE_EXISTING the move would fail whenever the file already exists.
    if (written && MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    // Reached after any failed step, even when the temporary file was not created; its result is
    // ignored.
    DeleteFileW(temporary.c_str());
    return false;
}

bool opens_for_reading(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, as open() does on POSIX.
    const HANDLE file = CreateFileW(wide_from_utf8(path).c_str(), GENERIC_READ, shared, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}
