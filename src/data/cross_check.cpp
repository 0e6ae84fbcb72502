#include "data/cross_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_set>

#include "common/console.h"
#include "common/printf_text.h"
#include "common/result_file.h"
#include "common/run_stop.h"
#include "common/stop_messages.h"

namespace {

const char* const error_log_folder = "errors";
const char* const error_log_path = "errors/chybove_hlaseni.txt";

// Each log line is appended on its own; the folder is made when missing.
void append_error_log(const std::string& line) {
    std::error_code ignored;
    std::filesystem::create_directory(error_log_folder, ignored);
    if (!try_write_result_file(error_log_path, line, write_mode::append))
        stop_run(stop_message::cannot_write, error_log_path);
}

std::unordered_set<double> ids_of(const catchment_table& table) {
    std::unordered_set<double> ids;
    ids.reserve(static_cast<std::size_t>(table.rows) * 2);
    for (int r = 0; r < table.rows; ++r) ids.insert(table.id(r));
    return ids;
}

// Logs, in file order, every ID of `table` that `other` lacks.
void log_missing(const catchment_table& table, const catchment_table& other, const char* line_format) {
    const std::unordered_set<double> other_ids = ids_of(other);
    for (int r = 0; r < table.rows; ++r)
        if (!other_ids.contains(table.id(r))) append_error_log(printf_text(line_format, table.id(r)));
}

// Logs every ID that occurs more than once, once, at its second occurrence.
void log_repeated(const catchment_table& table, const char* line_format) {
    std::unordered_set<double> seen;
    std::unordered_set<double> logged;
    for (int r = 0; r < table.rows; ++r) {
        const double id = table.id(r);
        if (!seen.insert(id).second && logged.insert(id).second) append_error_log(printf_text(line_format, id));
    }
}

// The gate looks only at whether the log can be opened for reading, not at
// what it holds (without blocking, should it be a named pipe).
void error_log_gate() {
    const int log = ::open(error_log_path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (log >= 0) {
        ::close(log);
        stop_run(stop_message::error_log_present);
    }
}

}  // namespace

void cross_check_catchments(const catchment_table& parameter_table, const catchment_table& descriptor_table) {
    const char* const missing_in_descriptors = "toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: %.0f\n";
    const char* const missing_in_parameters = "toto povodi chybi v souboru parametry_modelu.txt: %.0f\n";
    if (parameter_table.rows > descriptor_table.rows) {
        console_write("pocet radku souboru parametry_modelu.txt > pocet radku souboru nenorm_deskriptory_povodi.txt\n");
        log_missing(parameter_table, descriptor_table, missing_in_descriptors);
        log_missing(descriptor_table, parameter_table, missing_in_parameters);
    } else {
        if (descriptor_table.rows > parameter_table.rows)
            console_write("pocet radku souboru nenorm_deskriptory_povodi.txt > pocet radku souboru parametry_modelu.txt\n");
        log_missing(descriptor_table, parameter_table, missing_in_parameters);
        log_missing(parameter_table, descriptor_table, missing_in_descriptors);
    }
    // A repeated descriptor row would be its twin's donor at distance 0.
    log_repeated(parameter_table, "toto povodi je v souboru parametry_modelu.txt vicekrat: %.0f\n");
    log_repeated(descriptor_table, "toto povodi je v souboru nenorm_deskriptory_povodi.txt vicekrat: %.0f\n");
    error_log_gate();
}
