#include "hledani_deskriptoru/search_report.h"

#include "common/console.h"
#include "common/result_file.h"
#include "ranking/parameter_warnings.h"
#include "report/run_record.h"
#include "vocabulary/paths.h"

run_evaluation evaluation_of(const search_settings& settings, std::vector<combination_result> combinations) {
    run_evaluation evaluation;
    evaluation.method_tag = settings.method->tag;
    evaluation.parameter_count = settings.context.run.parameters.parameter_count();
    evaluation.combinations = std::move(combinations);
    // Without a target, vyber_donoru writes no deviation, and the evaluation
    // of its files knows no parameter: the ranking then has no parameter
    // columns in either tool.
    if (settings.context.targets == 0) {
        evaluation.parameter_count = 0;
        for (combination_result& result : evaluation.combinations) result.parameters.clear();
    }
    evaluation.descriptor_names = settings.descriptor_names;
    evaluation.names_schemes = settings.context.names_schemes;
    evaluation.parameter_names = settings.gauged.parameters.names;
    evaluation.deviations = settings.options.deviations;
    evaluation.spreads = settings.spreads;
    // As on the evaluation's page: only where a new option or input is in use.
    evaluation.warnings_on_page = settings.options.comparison_options_given || settings.context.run.rules.in_use;
    return evaluation;
}

void warn_about_parameters(const search_settings& settings) {
    if (settings.options.deviations != deviation_kind::percent) return;
    warning_write(parameter_warning_lines(settings.spreads, settings.gauged.parameters.names));
}

void print_written(const search_settings& settings, const std::vector<std::string>& paths,
                   const std::vector<std::string>& companions) {
    for (const std::string& path : paths) console_write("zapsano: " + path + "\n");
    remove_unwritten(companions, paths);
    if (paths.empty()) return;
    const std::string record = folder_paths::record_file(paths.front());
    run_record what = run_record_of("hledani_deskriptoru", settings.options.arguments, settings.context.run.rules);
    what.written = paths;
    write_result_file_whole(record, run_record_text(what));
}
