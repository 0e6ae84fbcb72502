/*
 * Rebuilds the result of a sliced search from its part files instead of computing it. One plan and
 * one keeper over the numbers 1 to plan.count are set up first, and each part is checked against
 * them before it adds to the keeper. The ranking is finished only when all K parts were taken.
 */
#include "hledani_deskriptoru/search_merge.h"

#include "common/console.h"
#include "common/input_file.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "hledani_deskriptoru/every_set_plan.h"
#include "hledani_deskriptoru/every_set_ranking.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

// A part that is there but cannot be taken stops the merge at once.
void stop_on_unusable_part(part_state state, const std::string& path, const std::string& difference, int slice,
                           int slices) {
    if (state == part_state::cut_short) stop_without_pause(search_message::part_truncated, path.c_str(), slice, slices);
    // Only here is the difference shown: the line of the part's head that does not match this
    // search. States whole and missing pass through all four tests.
    if (state == part_state::foreign)
        stop_without_pause(search_message::part_foreign, path.c_str(), quoted_value(difference).c_str(), slice, slices);
    if (state == part_state::altered) stop_without_pause(search_message::part_altered, path.c_str(), slice, slices);
    if (state == part_state::unchecked) stop_without_pause(search_message::part_unchecked, path.c_str(), slice, slices);
}

// Missing parts stop the merge once all were looked at, naming every one.
void stop_on_missing_parts(const std::string& again, int slices, const std::string& folder) {
    if (again.empty()) return;
    // The comma form stays intact for --array. With parts 2 and 5 missing, the message lists "2 5"
    // and ends with --array=2,5.
    std::string listed = again;
    for (char& c : listed)
        if (c == ',') c = ' ';
    stop_without_pause(search_message::parts_missing, listed.c_str(), slices, folder.c_str(), slices, again.c_str());
}

}  // namespace

void search_merge(const search_settings& settings) {
    const every_set_plan plan = plan_every_set(settings);
    const int slices = settings.options.merge_parts;
    result_keeper keeper = keeper_of(settings, plan, {1, plan.count});
    std::string again;
    for (int slice = 1; slice <= slices; ++slice) {
        const std::string path = folder_paths::search_part(settings.folder, settings.options.size, slice, slices);
        std::string difference;
        // The expected head is built anew for each slice from this run's settings. A part that is
        // not whole leaves the keeper untouched.
        const part_state state = read_part(path, part_format_of(settings, plan, slice, slices), plan.numbering,
                                           settings.context.run.parameters.parameter_count(), keeper, difference);
        stop_on_unusable_part(state, path, difference, slice, slices);
        if (state == part_state::missing) again += (again.empty() ? "" : ",") + std::to_string(slice);
    }
    stop_on_missing_parts(again, slices, settings.folder);
    console_write(printf_text("slouceno %d casti\n", slices));
    finish_every_set(settings, plan, keeper, nullptr);
}
