/*
 * Forms what one catchment of the transfer leaves behind: its console line and three texts, each
 * paired with a path and a replace mode. All of it is returned as a value; no file is opened here.
 */
#include "prenos_parametru/transfer_writer.h"

#include "common/number_format.h"
#include "plot/plot_script.h"
#include "prenos_parametru/transfer_texts.h"
#include "report/target_texts.h"
#include "vocabulary/paths.h"

target_output transfer_output(const run_context& run, const std::string& folder, const target_result& result) {
    const std::string tag = find_method(run.settings.method)->tag;
    const std::string id = fixed_text(result.id, 0);
    // Counts the source catchments alone; the catchment's own curve, also in the curve data, is
    // not in this number.
    const int curves_behind_target = static_cast<int>(result.transfer_records.size());
    target_output output;
    output.console = catchment_line(result);
    output.files.push_back({folder_paths::distance_file(folder, tag, id), write_mode::replace,
                            distance_file_text(result.transfer_records)});
    output.files.push_back({folder_paths::curve_data_file(folder, tag, id), write_mode::replace,
                            curve_data_text(run.basis.t, result.curves)});
    output.files.push_back({folder_paths::plot_script_file(folder, tag, id), write_mode::replace,
                            plot_script_text(tag, folder, result.id, curves_behind_target)});
    return output;
}
