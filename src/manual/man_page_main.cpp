#include <cstdio>
#include <cstring>
#include <string>

#include "common/man_page.h"
#include "hledani_deskriptoru/search_options.h"
#include "prenos_parametru/transfer_options.h"
#include "vyber_donoru/run_options.h"
#include "vyhodnoceni_kombinaci/evaluation_options.h"

namespace {

template <class Settings>
std::string page_of(const option_table<Settings>& table) {
    return man_page_text(table.help, help_rows(table));
}

std::string page_named(const char* tool) {
    if (std::strcmp(tool, run_option_table.help.program) == 0) return page_of(run_option_table);
    if (std::strcmp(tool, evaluation_option_table.help.program) == 0) return page_of(evaluation_option_table);
    if (std::strcmp(tool, transfer_option_table.help.program) == 0) return page_of(transfer_option_table);
    if (std::strcmp(tool, search_option_table.help.program) == 0) return page_of(search_option_table);
    return {};
}

}  // namespace

// man_page TOOL: prints the man page of one of the four tools (man/TOOL.1 of
// the repository is its output), made from the tool's option table.
int main(int argc, char** argv) {
    const std::string page = argc == 2 ? page_named(argv[1]) : std::string{};
    if (page.empty()) {
        std::fputs("usage: man_page vyber_donoru|vyhodnoceni_kombinaci|prenos_parametru|hledani_deskriptoru\n", stderr);
        return 2;
    }
    std::fwrite(page.data(), 1, page.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
