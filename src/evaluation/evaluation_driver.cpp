/*
 * Turns the results of a run in a working folder into a text table, an HTML page and a short
 * console report. Control passes from the parsed options to the method tag and the list of
 * combinations, then through scoring and ranking to the output. No state is kept between calls:
 * each stage takes what the one before it returned. The whole of it runs inside run_until_stop,
 * whose value becomes the exit code.
 */
#include "evaluation/evaluation_driver.h"

#include <cstdio>
#include <filesystem>

#include "common/input_file.h"
#include "common/result_file.h"
#include "evaluation/combination_evaluation.h"
#include "evaluation/combination_labels.h"
#include "evaluation/evaluation_error.h"
#include "evaluation/evaluation_options.h"
#include "evaluation/ranking.h"
#include "evaluation/report_page.h"
#include "evaluation/report_text.h"
#include "evaluation/run_method.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace fs = std::filesystem;

namespace {

// Rows of the ranking on the console; the two files are built without this limit.
constexpr std::size_t console_rows = 10;

using folder_paths::path_in_folder;

// A file that is missing and one that is there but cannot be read stop with different messages,
// and both name the path relative to the working folder.
std::string read_settings_file(const std::string& folder, const char* relative) {
    input_file file = read_input_file(path_in_folder(folder, relative));
    if (file.status == input_status::missing) stop_without_pause(evaluation_message::file_missing, relative);
    if (file.status != input_status::read) stop_without_pause(evaluation_message::file_unreadable, relative);
    return std::move(file.text);
}

// Replace mode lets a second evaluation of the same folder overwrite the files of the first.
void write_file(const std::string& folder, const std::string& relative, const std::string& content) {
    if (!try_write_result_file(path_in_folder(folder, relative), content, write_mode::replace))
        stop_without_pause(evaluation_message::cannot_write, relative.c_str());
}

int evaluate(const evaluation_options& options) {
    const std::string& folder = options.working_folder;
    // Checked before any file is read, so that a mistyped folder is reported as such and not as a
    // missing settings file.
    if (!fs::is_directory(folder)) stop_without_pause(stop_message::working_folder_missing, folder.c_str());
    const char* const settings_path = folder_paths::run_settings.path;
    const char* const combinations_path = folder_paths::combination_list.path;
    // A tag from the command line wins, and the settings file is then not read at all, so it may
    // be absent.
    const std::string method_tag = options.method_tag.empty()
                                       ? method_tag_from_settings(read_settings_file(folder, settings_path), settings_path)
                                       : options.method_tag;
    const std::vector<std::vector<int>> columns =
        parse_combination_labels(read_settings_file(folder, combinations_path), combinations_path);

    const scored_targets scored = read_scored_targets(folder);
    const run_evaluation evaluation = evaluate_run(folder, method_tag, columns, scored);
    // The order holds indices into evaluation.combinations, which itself stays unsorted; the
    // writers below need both, and must get the same pair to agree on the ranks.
    const std::vector<std::size_t> order = rank_order(evaluation.combinations);

    const std::string text_path = folder_paths::evaluation_table(method_tag);
    const std::string page_path = folder_paths::evaluation_page(method_tag);
    write_file(folder, text_path, ranking_file_text(evaluation, order));
    write_file(folder, page_path, report_page_html(evaluation, order));

    // Built after both writes, so the "zapsano" lines are not printed when one of the files could
    // not be written.
    const std::string console = console_report(evaluation, order, console_rows) + "\nzapsano: " + text_path +
                                "\nzapsano: " + page_path + "\n";
    std::fwrite(console.data(), 1, console.size(), stdout);
    return 0;
}

}  // namespace

int run_vyhodnoceni_kombinaci(const std::vector<std::string>& arguments) {
    return run_until_stop(
        [&] {
            const evaluation_options options = parse_options(arguments);
            if (options.help) {
                std::fputs(usage_text, stdout);
                return 0;
            }
            return evaluate(options);
        },
        {stderr, nullptr});
}
