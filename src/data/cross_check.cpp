#include "data/cross_check.h"

#include <string>
#include <unordered_set>

#include "common/printf_text.h"
#include "common/result_file.h"
#include "common/run_stop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

std::unordered_set<double> ids_of(const catchment_table& table) {
    std::unordered_set<double> ids;
    ids.reserve(static_cast<std::size_t>(table.rows) * 2);
    for (int r = 0; r < table.rows; ++r) ids.insert(table.id(r));
    return ids;
}

// Every ID of `table` that `other` lacks, in file order.
void find_missing(const catchment_table& table, const catchment_table& other, catchment_fault::kind what,
                  std::vector<catchment_fault>& faults) {
    const std::unordered_set<double> other_ids = ids_of(other);
    for (int r = 0; r < table.rows; ++r)
        if (!other_ids.contains(table.id(r))) faults.push_back({what, table.id(r)});
}

// Every ID that occurs more than once, once, at its second occurrence.
void find_repeated(const catchment_table& table, catchment_fault::kind what, std::vector<catchment_fault>& faults) {
    std::unordered_set<double> seen;
    std::unordered_set<double> reported;
    for (int r = 0; r < table.rows; ++r) {
        const double id = table.id(r);
        if (!seen.insert(id).second && reported.insert(id).second) faults.push_back({what, id});
    }
}

}  // namespace

cross_check_result cross_check_catchments(const catchment_table& parameter_table,
                                          const catchment_table& descriptor_table) {
    cross_check_result result;
    if (parameter_table.rows > descriptor_table.rows) {
        result.rows = row_count_order::more_parameters;
        find_missing(parameter_table, descriptor_table, catchment_fault::missing_in_descriptors, result.faults);
        find_missing(descriptor_table, parameter_table, catchment_fault::missing_in_parameters, result.faults);
    } else {
        if (descriptor_table.rows > parameter_table.rows) result.rows = row_count_order::more_descriptors;
        find_missing(descriptor_table, parameter_table, catchment_fault::missing_in_parameters, result.faults);
        find_missing(parameter_table, descriptor_table, catchment_fault::missing_in_descriptors, result.faults);
    }
    // A repeated descriptor row would be its twin's donor at distance 0.
    find_repeated(parameter_table, catchment_fault::repeated_in_parameters, result.faults);
    find_repeated(descriptor_table, catchment_fault::repeated_in_descriptors, result.faults);
    return result;
}

void append_error_log(const std::string& line) {
    make_folders(folder_paths::error_log_folder);
    if (!try_write_result_file(folder_paths::error_log, line, write_mode::append))
        stop_run(stop_message::cannot_write, folder_paths::error_log);
}

// The gate looks only at whether the log can be opened for reading, not at
// what it holds (without blocking, should it be a named pipe).
void error_log_gate(bool tables_agree) {
    if (opens_for_reading(folder_paths::error_log)) {
        const char* hint = tables_agree ? stop_hint::error_log_earlier_run : stop_hint::error_log_this_run;
        stop_run_with_hint(printf_text(hint, folder_paths::error_log), stop_message::error_log_present);
    }
}
