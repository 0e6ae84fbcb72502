#pragma once

#include <span>
#include <string>
#include <string_view>

// All result files of a run are written through this one writer. A result file
// is either new (replaces a file of that name) or appended (gains lines behind
// what it holds). Each call opens, writes and closes the file; a failure of any
// of the three stops the run with "nelze zapsat soubor <path>".
enum class write_mode { replace, append };

void write_result_file(const std::string& path, std::string_view bytes, write_mode mode);

// The same without stopping: true when the file was opened, written and closed.
bool try_write_result_file(const std::string& path, std::string_view bytes, write_mode mode);

// A new result file that appears whole or not at all: written under a
// temporary name beside it (unique to this process), then renamed over the
// path, so a run that is interrupted or killed leaves no half file.
void write_result_file_whole(const std::string& path, std::string_view bytes);

// The files a report set may have beside its report that this run did not
// write (a comparison, a map, a list of an earlier run's options) are
// removed, so that a folder never holds one run's report beside another's
// companion. Stops with "nelze odstranit soubor <path>" where one stays.
void remove_unwritten(std::span<const std::string> companions, std::span<const std::string> written);
