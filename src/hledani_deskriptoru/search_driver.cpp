#include "hledani_deskriptoru/search_driver.h"

#include <cstdio>

#include "common/console.h"
#include "common/program_version.h"
#include "common/run_stop.h"
#include "hledani_deskriptoru/search_detail.h"
#include "hledani_deskriptoru/search_every_set.h"
#include "hledani_deskriptoru/search_forward.h"
#include "hledani_deskriptoru/search_merge.h"
#include "hledani_deskriptoru/search_options.h"
#include "hledani_deskriptoru/search_settings.h"

namespace {

// A search in the order of its run: the working folder read into the
// settings, then the mode, which writes its files and says so.
void run_search(const search_options& options, int workers) {
    search_settings settings;
    read_search_settings(options, workers, settings);
    if (options.mode == search_mode::forward) return search_forward(settings);
    if (options.mode == search_mode::detail) return search_detail(settings);
    if (options.merge_parts > 0) return search_merge(settings);
    search_every_set(settings);
}

}  // namespace

int run_hledani_deskriptoru(const std::vector<std::string>& arguments, int workers) {
    return status_after_console(run_until_stop(
        [&] {
            const search_options options = parse_search_options(arguments);
            if (options.help) {
                std::fputs(search_usage_text, stdout);
                return 0;
            }
            if (options.version) {
                std::fputs(version_line("hledani_deskriptoru").c_str(), stdout);
                return 0;
            }
            run_search(options, workers);
            return 0;
        },
        {stderr, nullptr}));
}
