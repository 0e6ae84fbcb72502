/*
 * Turns one target's finished result into the console text and the list of files it yields, each a
 * path, a write mode and its bytes; the writing itself is left to whoever takes the returned
 * target_output. Console lines and files are added in a fixed order that depends on the method, so
 * moving a call changes the order of the output.
 */
#include "vyber_donoru/leave_one_out_writer.h"

#include "common/number_format.h"
#include "plot/plot_script.h"
#include "report/console_lines.h"
#include "report/target_texts.h"
#include "vocabulary/paths.h"

namespace {

// The donors are indices into result.candidates, so they hold only while that vector keeps its
// order. Records are copied in donor order; no donors give an empty list.
std::vector<screening_record> donor_records(const target_result& result) {
    std::vector<screening_record> records;
    for (const int j : result.donors) records.push_back(result.candidates[static_cast<std::size_t>(j)]);
    return records;
}

}  // namespace

target_output leave_one_out_output(const run_context& run, const std::string& folder, const target_result& result) {
    target_output output;
    output.console = target_announcement(result.id) + candidate_search_report(result.minimum_distance,
                                                                               result.candidate_count());
    // A target that was not screened ends with its console lines alone and no files.
    if (!result.screened) return output;

    // The result is dereferenced at once, so the settings must already hold a method that
    // find_method knows.
    const method_row& method = *find_method(run.settings.method);
    const bool md = method.code == method_code::md;
    const double limit = md ? run.settings.deviation_limit : run.settings.ce_limit;
    output.console += donor_count_report(method, limit, result.donor_count());

    const std::string tag = method.tag;
    const std::string id = fixed_text(result.id, 0);
    auto add = [&](std::string path, write_mode mode, std::string bytes) {
        output.files.push_back({std::move(path), mode, std::move(bytes)});
    };
    const auto weighted_file = [&] {
        // subspan(1) drops the first element of the catchment's row, so the text gets only the
        // values behind it.
        add(folder_paths::weighted_parameters_file(folder, tag, id), write_mode::replace,
            weighted_parameters_text(run.parameters.row(result.id).subspan(1), result.parameters));
    };
    const auto deviations = [&] {
        // The path carries no id, so all targets of a method share this file; replace would keep
        // only the last target's line.
        add(folder_paths::deviation_file(folder, tag), write_mode::append, deviation_line(result.id, result.deviations));
    };
    const auto curve_data = [&] {
        add(folder_paths::curve_data_file(folder, tag, id), write_mode::replace, curve_data_text(run.basis.t, result.curves));
    };

    add(folder_paths::donor_count_file(folder, tag), write_mode::append, donor_count_line(result.id, result.donor_count()));
    if (md) {
        // MD writes its distance file before the transfer, CE after it, when a
        // zero distance has become 1e-12 ("%f" shows both as 0.000000).
        add(folder_paths::distance_file(folder, tag, id), write_mode::replace, distance_file_text(donor_records(result)));
        curve_data();
        weighted_file();
        deviations();
    } else {
        weighted_file();
        deviations();
        curve_data();
        add(folder_paths::distance_file(folder, tag, id), write_mode::replace,
            distance_file_text(result.transfer_records));
    }
    add(folder_paths::plot_script_file(folder, tag, id), write_mode::replace,
        plot_script_text(tag, folder, result.id, result.donor_count()));
    return output;
}
