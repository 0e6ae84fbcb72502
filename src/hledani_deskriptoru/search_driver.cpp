#include "hledani_deskriptoru/search_driver.h"

#include "hledani_deskriptoru/search_detail.h"
#include "hledani_deskriptoru/search_every_set.h"
#include "hledani_deskriptoru/search_forward.h"
#include "hledani_deskriptoru/search_merge.h"
#include "hledani_deskriptoru/search_settings.h"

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
