/*
 * Settles what a search over all sets of a given size covers and keeps, before anything is
 * evaluated or merged. plan_every_set checks the options, counts the combinations and derives from
 * the count how many to keep. part_format_of and keeper_of then read the finished plan, so slices,
 * merge and whole search follow the same count and the same limit.
 */
#include "hledani_deskriptoru/every_set_plan.h"

#include <limits>

#include "common/console.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "hledani_deskriptoru/location_numbering.h"
#include "vocabulary/stop_messages.h"

namespace {

// Without --nejlepsich a search keeps every combination up to this many, and
// beyond them the best default_keep_best: a ranking of millions of lines is
// read no further than its first pages, and keeping it all would bound the
// memory of the search and of its merge by the number of combinations.
constexpr std::uint64_t every_combination_limit = 1000000;
constexpr int default_keep_best = 100000;

// A number given by the user wins, even below the limit. Otherwise 1000000 combinations still give
// 0, which means keep them all, while 1000001 give 100000.
int keep_best_of(const search_options& options, std::uint64_t count) {
    if (options.keep_best > 0) return options.keep_best;
    return count > every_combination_limit ? default_keep_best : 0;
}

}  // namespace

every_set_plan plan_every_set(const search_settings& settings) {
    const search_options& options = settings.options;
    const int pool_size = static_cast<int>(settings.pool.size());
    // Location counts as one more member beside the pool: with a pool of 20 a set may have up to
    // 21 members with location, 20 without.
    const int members = pool_size + (options.location ? 1 : 0);
    if (options.size > members) stop_without_pause(search_message::size_outside, "--vsechny", options.size, members);
    // The count and the number to keep start at 0 and are filled in below, the second from the
    // first.
    every_set_plan plan{combination_numbering{settings.pool, options.size}, 0, 0};
    const location_numbering located{settings.pool, options.size, settings.context.location_weights};
    plan.count = options.location ? located.count() : plan.numbering.count();
    // Compared as 64-bit values, so a count beyond the range of int is caught here before anything
    // narrows it.
    if (plan.count > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        stop_without_pause(search_message::too_many, options.size, pool_size);
    // A slice run takes its number of slices from options.slices, a merge from merge_parts. When
    // both are 0 the search is whole and the next check passes.
    const int slices = options.slices > 0 ? options.slices : options.merge_parts;
    // With more slices than combinations at least one slice would have nothing to evaluate, as
    // with 6 slices of 5 combinations.
    if (static_cast<std::uint64_t>(slices) > plan.count)
        stop_without_pause(search_message::slices_too_many, slices, static_cast<unsigned long long>(plan.count));
    // Counted once for both the check of the folds and the console line. More folds than scored
    // targets would leave a fold without a target.
    const int scored = scored_targets(settings);
    if (options.folds > 0 && options.folds > scored)
        stop_without_pause(search_message::folds_too_many, options.folds, scored);

    console_write(printf_text("hledani deskriptoru, metoda %s: vsechny kombinace %d z %d deskriptoru (%s), %llu "
                              "kombinaci, %d cilovych povodi\n",
                              settings.method->tag, options.size, pool_size, pool_label(settings).c_str(),
                              static_cast<unsigned long long>(plan.count), scored) +
                  schemes_line(settings));
    // Has to follow the count, on which the default depends.
    plan.keep_best = keep_best_of(options, plan.count);
    if (plan.keep_best > 0)
        console_write(options.keep_best > 0
                          ? printf_text("ponechava se nejlepsich %d kombinaci\n", plan.keep_best)
                          : printf_text("vice nez %llu kombinaci: ponechava se nejlepsich %d (jiny pocet: --nejlepsich M)\n",
                                        static_cast<unsigned long long>(every_combination_limit), plan.keep_best));
    return plan;
}

// The identity is built from the settings, the number of slices and the number kept, but not from
// the slice's own number, so all slices of one search get the same identity and differ in slice
// and range.
part_format part_format_of(const search_settings& settings, const every_set_plan& plan, int slice, int slices) {
    part_format format;
    format.identity = identify_search(settings.context.run.settings, settings.method->tag, settings.normalisation,
                                      settings.options.size, settings.pool, slices, plan.keep_best,
                                      settings.options.deviations);
    format.slice = slice;
    format.slices = slices;
    format.range = slice_of(plan.count, slice, slices);
    format.best = static_cast<std::size_t>(plan.keep_best);
    return format;
}

// The caller gives the range, one slice or the whole. A keep_best of 0 is passed on as it is and
// means no limit.
result_keeper keeper_of(const search_settings& settings, const every_set_plan& plan, number_slice range) {
    return make_result_keeper(static_cast<std::size_t>(plan.keep_best), range, summary_members(settings));
}
