#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every file the one reader reads, in the order first read, so that a
// report's record can say which inputs produced it. A file read twice with
// the same bytes is listed once.
struct file_read {
    std::string path;  // as the tool opened it
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;  // fnv1a_64 of the bytes as on disk
    std::string text;            // the bytes, kept only for the settings files (small, and quoted in records)
};

// FNV-1a, 64 bits: offset basis 0xcbf29ce484222325, prime 0x100000001b3,
// one byte at a time. Simple enough to recompute in any language.
std::uint64_t fnv1a_64(std::string_view bytes);

// Called by the reader for every file it read whole; safe from any thread.
void log_file_read(const std::string& path, std::string_view bytes);

// A copy of the log so far.
std::vector<file_read> files_read();
