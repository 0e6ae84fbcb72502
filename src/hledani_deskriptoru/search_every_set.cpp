/*
 * Searches numbered combinations exhaustively: a plan fixes their count, a range of their numbers
 * is evaluated on the worker threads, and the results gather in a keeper. search_every_set makes
 * the plan and branches on the slice option. A whole search covers 1..plan.count, feeds
 * cross-validation folds when they are asked for, and hands keeper and folds to the ranking. A
 * slice evaluates only its own range and writes it as one part, unless that part is already there
 * whole.
 */
#include "hledani_deskriptoru/search_every_set.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "common/console.h"
#include "common/printf_text.h"
#include "common/result_file.h"
#include "hledani_deskriptoru/cross_validation.h"
#include "hledani_deskriptoru/every_set_plan.h"
#include "hledani_deskriptoru/every_set_ranking.h"
#include "hledani_deskriptoru/location_numbering.h"
#include "hledani_deskriptoru/result_keeper.h"
#include "hledani_deskriptoru/search_parts.h"
#include "hledani_deskriptoru/search_report.h"
#include "vocabulary/paths.h"

namespace {

// The combinations of --vsechny N numbered range.first..range.last: of N
// descriptors, and with --poloha those with location as a member too.
combination_source search_source(const search_settings& settings, number_slice range) {
    if (!settings.options.location)
        return numbered(combination_numbering{settings.pool, settings.options.size}, range);
    const location_numbering numbering{settings.pool, settings.options.size, settings.context.location_weights};
    combination_source source;
    source.count = static_cast<std::size_t>(range.size());
    source.size = numbering.n;
    // The source is returned with this function inside it, so the numbering and the first number
    // are captured by value; references would dangle. The index counts from 0 within the range:
    // with range.first 101, index 4 gives number 105 and the columns of combination 105.
    source.at = [numbering, first = range.first](std::size_t index, std::uint64_t& number, combination& columns) {
        number = first + index;
        columns = numbering.columns_of(number);
    };
    return source;
}

// Every combination of the range evaluated into the keeper, with the
// context's observer (the folds of --krizove) fed as they are.
void evaluate_into(const search_settings& settings, const search_context& context, number_slice range,
                   result_keeper& keeper) {
    std::fprintf(stderr, "pracovnich vlaken: %d\n", settings.workers);
    // Progress is measured against the range, so for a slice it ends with the slice and not with
    // the whole plan.
    search_progress progress(range.size(), context.targets);
    evaluate_each(context, search_source(settings, range), settings.workers, progress,
                  [&](std::size_t, combination_result&& result) { keep(keeper, std::move(result)); });
    progress.finish();
}

// --krizove K: the folds over the scored targets, and the context that feeds
// them as the search evaluates.
struct fold_feed {
    fold_selection folds;
    combination_observer observer;
    search_context context;
};

// Built on the heap and passed on by pointer, because context.observe holds the address of the
// observer in the same object: a moved or copied fold_feed would still point at the old one. The
// folds are started before the observer is made over them.
std::unique_ptr<fold_feed> start_folds(const search_settings& settings) {
    auto feed = std::make_unique<fold_feed>();
    start_fold_selection(feed->folds, scored_targets(settings), settings.options.folds);
    feed->observer = fold_observer(feed->folds);
    // The copy comes before the observer is set, or it would overwrite the pointer. The settings'
    // own context stays as it was.
    feed->context = settings.context;
    feed->context.observe = &feed->observer;
    return feed;
}

void search_whole(const search_settings& settings, const every_set_plan& plan) {
    // Null without --krizove. The feed has to live through both calls below: the evaluation
    // reaches the folds through its context, and the finish reads them afterwards.
    const std::unique_ptr<fold_feed> feed = settings.options.folds > 0 ? start_folds(settings) : nullptr;
    const number_slice range{1, plan.count};
    result_keeper keeper = keeper_of(settings, plan, range);
    evaluate_into(settings, feed ? feed->context : settings.context, range, keeper);
    finish_every_set(settings, plan, keeper, feed ? &feed->folds : nullptr);
}

// Whether the part of the slice is there, whole, of this search.
bool part_done(const search_settings& settings, const every_set_plan& plan, const part_format& format,
               const std::string& path) {
    // This keeper only receives what the reading yields and is dropped with the difference text.
    // Any state but whole therefore means that the slice is evaluated again from its start.
    result_keeper existing = keeper_of(settings, plan, format.range);
    std::string difference;
    return read_part(path, format, plan.numbering, settings.context.run.parameters.parameter_count(), existing,
                     difference) == part_state::whole;
}

void search_slice(const search_settings& settings, const every_set_plan& plan) {
    const int slice = settings.options.slice;
    const int slices = settings.options.slices;
    const part_format format = part_format_of(settings, plan, slice, slices);
    const std::string path = folder_paths::search_part(settings.folder, settings.options.size, slice, slices);
    // Asked before any evaluation, so repeating a finished slice costs only the reading of its
    // part and leaves the file untouched.
    if (part_done(settings, plan, format, path)) {
        console_write(printf_text("cast %d/%d je hotova: %s\n", slice, slices, path.c_str()));
        return;
    }
    console_write(printf_text("cast %d/%d: kombinace %llu az %llu\n", slice, slices,
                              static_cast<unsigned long long>(format.range.first),
                              static_cast<unsigned long long>(format.range.last)));
    result_keeper keeper = keeper_of(settings, plan, format.range);
    evaluate_into(settings, settings.context, format.range, keeper);
    const std::vector<combination_result> kept = take_results(keeper);
    write_result_file_whole(path, part_text(format, kept, keeper.summary));
    print_written(settings, {path});
}

}  // namespace

void search_every_set(const search_settings& settings) {
    const every_set_plan plan = plan_every_set(settings);
    // Slices count from 1, so 0 stands for a search that is not sliced.
    if (settings.options.slice > 0) return search_slice(settings, plan);
    search_whole(settings, plan);
}
