#pragma once

#include <string>
#include <string_view>

// The operating system's file calls, each in one form for POSIX and one for
// Windows. Paths are UTF-8 and may separate their folders with '/' (and, on
// Windows, '\'). Files are read and written as bytes: no line-end translation
// on either system, so a result file holds '\n' line ends everywhere.

enum class file_read_status { read, missing, not_regular, unreadable };

// Reads a whole file into `text`. Only a regular file is read: a folder, a
// device or a named pipe is refused without reading (and without waiting for
// a writer). A file that cannot be opened counts as missing.
file_read_status read_regular_file(const std::string& path, std::string& text);

// Opens, writes and closes a file, replacing what it held or appending to it
// (the whole content in one call, so that appended lines of one call stay
// together). True when all three succeeded: a full disk may show itself only
// at the close.
bool write_file(const std::string& path, std::string_view bytes, bool append);

// Writes a new content under a temporary name beside the path (unique to this
// process), flushes it to the disk and renames it over the path, replacing a
// file of that name in one step. After a crash the name holds the whole new
// content or the old one, never a part. False (and no temporary file left)
// when any step failed.
bool write_file_whole(const std::string& path, std::string_view bytes);

// True when the path can be opened for reading: a file, and also a folder, a
// device or a named pipe (opened without waiting for a writer).
bool opens_for_reading(const std::string& path);
