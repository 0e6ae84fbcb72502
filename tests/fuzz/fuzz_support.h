#pragma once

// Shared by the fuzz targets: the quiet process a run needs, and the checks
// every stop must pass.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/run_stop.h"

namespace fuzz {

// A failed check is a finding: abort, so that libFuzzer saves the input.
inline void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Standard input from /dev/null (the pause at the end of a run then never
// waits) and standard output to /dev/null (the console of millions of runs).
// libFuzzer reports on standard error, which stays.
inline void quiet_process() {
    const int null_in = ::open("/dev/null", O_RDONLY);
    const int null_out = ::open("/dev/null", O_WRONLY);
    require(null_in >= 0 && null_out >= 0, "/dev/null opens");
    require(::dup2(null_in, STDIN_FILENO) >= 0 && ::dup2(null_out, STDOUT_FILENO) >= 0, "dup2 onto stdin and stdout");
    ::close(null_in);
    ::close(null_out);
}

// Every stop is one console line: not empty, ending with its only line end.
inline void check_stop(const run_stop& stop) {
    const std::string_view message = stop.message;
    require(!message.empty() && message.back() == '\n', "a stop message ends with a line end");
    require(message.find('\n') == message.size() - 1, "a stop message is one line");
    require(stop.pause, "a reader's stop pauses");
}

// A settings file's stop names one value by its position, 1..last: it is
// missing or not valid, or it is quoted as no whole number or no number (the
// latter perhaps with the decimal separator's note).
inline bool names_a_value(std::string_view message, const std::string& file, int last) {
    const std::string head = "soubor " + file + ": hodnota c. ";
    if (message.substr(0, head.size()) != head) return false;
    message.remove_prefix(head.size());
    if (message.empty() || message[0] < '1' || message[0] > '0' + last) return false;
    message.remove_prefix(1);
    if (message == " chybi nebo neni platna\n") return true;
    if (message.substr(0, 2) != " '") return false;
    const std::size_t end = message.rfind('\'');
    if (end < 2) return false;
    const std::string_view tail = message.substr(end + 1);
    return tail == " neni cele cislo\n" || tail == " neni cislo\n" ||
           tail == " neni cislo (desetinnym oddelovacem je tecka)\n";
}

}  // namespace fuzz
