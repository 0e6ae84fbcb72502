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

namespace fs = std::filesystem;

namespace {

const char* const settings_path = "settings/settings_clus.txt";
const char* const combinations_path = "settings/kombinace_deskriptoru.txt";
constexpr std::size_t console_rows = 10;

std::string read_settings_file(const std::string& folder, const char* relative) {
    input_file file = read_input_file(path_in_folder(folder, relative));
    if (file.status == input_status::missing) fail(evaluation_message::file_missing, relative);
    if (file.status != input_status::read) fail(evaluation_message::file_unreadable, relative);
    return std::move(file.text);
}

void write_file(const std::string& folder, const std::string& relative, const std::string& content) {
    if (!try_write_result_file(path_in_folder(folder, relative), content, write_mode::replace))
        fail(evaluation_message::cannot_write, relative.c_str());
}

int evaluate(const evaluation_options& options) {
    const std::string& folder = options.working_folder;
    if (!fs::is_directory(folder)) fail(evaluation_message::folder_missing, folder.c_str());
    const std::string method_tag = options.method_tag.empty()
                                       ? method_tag_from_settings(read_settings_file(folder, settings_path), settings_path)
                                       : options.method_tag;
    const std::vector<std::vector<int>> columns =
        parse_combination_labels(read_settings_file(folder, combinations_path), combinations_path);

    const run_evaluation evaluation = evaluate_run(folder, method_tag, columns);
    const std::vector<std::size_t> order = rank_order(evaluation.combinations);

    const std::string text_path = "output_data/vyhodnoceni_" + method_tag + ".txt";
    const std::string page_path = "output_data/vyhodnoceni_" + method_tag + ".html";
    write_file(folder, text_path, ranking_file_text(evaluation, order));
    write_file(folder, page_path, report_page_html(evaluation, order));

    const std::string console = console_report(evaluation, order, console_rows) + "\nzapsano: " + text_path +
                                "\nzapsano: " + page_path + "\n";
    std::fwrite(console.data(), 1, console.size(), stdout);
    return 0;
}

}  // namespace

int run_vyhodnoceni_kombinaci(const std::vector<std::string>& arguments) {
    try {
        const evaluation_options options = parse_options(arguments);
        if (options.help) {
            std::fputs(usage_text, stdout);
            return 0;
        }
        return evaluate(options);
    } catch (const evaluation_error& error) {
        std::fflush(stdout);
        std::fputs(error.message.c_str(), stderr);
        return 1;
    }
}
