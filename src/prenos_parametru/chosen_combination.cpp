/*
 * Settles the combination a transfer applies: a given number is looked up in the list directly,
 * while 0 goes through the method's ranking, whose winner is accepted only once its score and then
 * its columns have been checked. Both ways count combinations from 1, one more than their index in
 * the list.
 */
#include "prenos_parametru/chosen_combination.h"

#include <cmath>

#include "common/run_stop.h"
#include "prenos_parametru/best_ranked_combination.h"
#include "prenos_parametru/transfer_texts.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

chosen_combination from_evaluation(const std::vector<combination>& combination_list, const method_row& method,
                                   const std::string& report_tag) {
    const std::string path = folder_paths::evaluation_table(folder_paths::with_report_tag(method.tag, report_tag));
    const ranked_combination best = read_best_ranked_combination(path);
    if (!std::isfinite(best.score))
        stop_without_pause(stop_message::transfer::evaluation_without_score, path.c_str(), best.number);
    // This range test guards the index number - 1 both in the comparison below and in the message.
    // With 10 combinations, number 10 reads index 9, while 0 and 11 are not listed and the message
    // says "neni".
    const bool listed = best.number >= 1 && static_cast<std::size_t>(best.number) <= combination_list.size();
    if (!listed || combination_list[static_cast<std::size_t>(best.number) - 1] != best.columns) {
        const std::string now =
            listed ? "ma " + columns_text(combination_list[static_cast<std::size_t>(best.number) - 1]) : "neni";
        stop_without_pause(stop_message::transfer::evaluation_outdated, path.c_str(), best.number,
                           columns_text(best.columns).c_str(), now.c_str());
    }
    return {best.number, best.columns, path, best.rank};
}

}  // namespace

chosen_combination choose_combination(int option_number, const std::vector<combination>& combination_list,
                                      const method_row& method, const std::string& report_tag) {
    if (option_number == 0) return from_evaluation(combination_list, method, report_tag);
    const int listed = static_cast<int>(combination_list.size());
    if (option_number > listed)
        stop_without_pause(stop_message::transfer::combination_outside_list, option_number, listed);
    return {option_number, combination_list[static_cast<std::size_t>(option_number) - 1], "", 0};
}
