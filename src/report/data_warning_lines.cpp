/*
 * Formats the findings of the data checks as warning lines for the error stream.
 * data_warning_lines joins the parts in a fixed order, and each part starts its lines with the
 * name of the file concerned. Long findings are shortened: the full count is printed, then the
 * listed cases, then an ellipsis if some were left out. The message texts come from a shared
 * vocabulary and serve as formats, so their placeholders must match the arguments given here.
 */
#include "report/data_warning_lines.h"

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "common/printf_text.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

std::string warning_start(const char* file_name) { return printf_text(warning_message::file_start, file_name); }

// Members of a group are joined by "=" and groups by commas, so the groups {12, 15} and {20, 31,
// 40} read "12=15, 20=31=40". The ellipsis depends on a flag, because the count in the line is of
// catchments and not of groups.
std::string identical_rows_line(const data_warnings& warnings) {
    if (warnings.identical_groups.empty()) return "";
    std::string line = warning_start(folder_paths::descriptor_table.name) +
                       printf_text(warning_message::identical_rows, warnings.identical_catchments);
    for (std::size_t g = 0; g < warnings.identical_groups.size(); ++g) {
        if (g > 0) line += ", ";
        for (std::size_t i = 0; i < warnings.identical_groups[g].size(); ++i) {
            if (i > 0) line += '=';
            append_fixed(line, warnings.identical_groups[g][i], 0);
        }
    }
    return line + (warnings.more_identical_groups ? ", ...\n" : "\n");
}

// The count covers all cases found and listed may hold fewer: 12 found with 5 listed ends in ",
// ...". The count is cast to size_t so that the comparison is between unsigned values.
std::string codes_line(const table_codes& codes) {
    std::string line = warning_start(codes.file_name) +
                       printf_text(warning_message::missing_data_codes, codes.count);
    for (std::size_t i = 0; i < codes.listed.size(); ++i) {
        const coded_value& coded = codes.listed[i];
        // An unnamed column adds nothing, not even the space, so the message reads on without a
        // gap.
        const std::string name = coded.name.empty() ? "" : " " + quoted_value(coded.name);
        line += printf_text(warning_message::missing_data_code, i == 0 ? "" : ", ", coded.line,
                            fixed_text(coded.id, 0).c_str(), coded.column, name.c_str(), coded.value);
    }
    return line + (static_cast<std::size_t>(codes.count) > codes.listed.size() ? ", ...\n" : "\n");
}

// Unlike the other findings, each constant column has its own line. No line end is added here, so
// the message texts must bring theirs. For example, 3 columns above the limit give listed_cases
// lines and one more that counts the 3.
std::string constant_column_lines(const data_warnings& warnings) {
    const std::string start = warning_start(folder_paths::descriptor_table.name);
    std::string lines;
    const std::size_t count = warnings.constant_columns.size();
    for (std::size_t i = 0; i < count && i < listed_cases; ++i) {
        const constant_column& column = warnings.constant_columns[i];
        const std::string name = column.name.empty() ? "" : " (" + column.name + ")";
        lines += start + printf_text(warning_message::constant_column, column.column, name.c_str(), column.value);
    }
    if (count > listed_cases)
        lines += start + printf_text(warning_message::more_constant_columns, count - listed_cases);
    return lines;
}

// Shows the ID as written beside the number it is read as, so that "007" is followed by 7 and the
// lost zeros can be seen.
std::string zero_led_line(const zero_led_ids& ids) {
    std::string line = warning_start(ids.file_name) +
                       printf_text(warning_message::zero_led_ids, ids.count);
    for (std::size_t i = 0; i < ids.listed.size(); ++i) {
        double id = 0.0;
        parse_real(ids.listed[i], id);
        line += (i == 0 ? "" : ", ") + ids.listed[i] + warning_message::zero_led_id_read_as + fixed_text(id, 0);
    }
    return line + (static_cast<std::size_t>(ids.count) > ids.listed.size() ? ", ...\n" : "\n");
}

}  // namespace

// An entry in codes or zero_led gives a line whatever its count, while an empty list gives none.
// The zero-led IDs come last.
std::string data_warning_lines(const data_warnings& warnings) {
    std::string lines = identical_rows_line(warnings);
    for (const table_codes& codes : warnings.codes) lines += codes_line(codes);
    lines += constant_column_lines(warnings);
    for (const zero_led_ids& ids : warnings.zero_led) lines += zero_led_line(ids);
    return lines;
}
