/*
 * Turns the spread of each parameter's calibrated values into at most one warning text, and joins
 * the non-empty ones into lines that name the parameter table.
 */
#include "ranking/parameter_warnings.h"

#include "common/printf_text.h"
#include "data/column_names.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

std::string parameter_warning(int parameter, const parameter_spread& spread, const column_names& names) {
    const std::string name = parameter_label(names, parameter);
    // The sign change is tested first, so a parameter that also comes near zero gets this warning
    // alone.
    if (spread.changes_sign())
        return printf_text(warning_message::parameter_changes_sign, name.c_str(), spread.minimum, spread.maximum,
                           warning_message::percent_deviation_remedy);
    if (spread.comes_near_zero())
        return printf_text(warning_message::parameter_near_zero, name.c_str(), spread.smallest_magnitude, spread.spread,
                           warning_message::percent_deviation_remedy);
    return "";
}

std::string parameter_warning_lines(const std::vector<parameter_spread>& spreads, const column_names& names) {
    std::string lines;
    for (std::size_t p = 0; p < spreads.size(); ++p) {
        // The vector counts from 0 and parameters from 1, so spreads[0] is reported as parameter
        // 1.
        const std::string warning = parameter_warning(static_cast<int>(p) + 1, spreads[p], names);
        if (!warning.empty())
            lines += printf_text(warning_message::file_start, folder_paths::parameter_table.name) + warning + "\n";
    }
    return lines;
}
