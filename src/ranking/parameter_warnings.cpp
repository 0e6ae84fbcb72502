#include "ranking/parameter_warnings.h"

#include "common/printf_text.h"
#include "data/column_names.h"
#include "vocabulary/paths.h"

namespace {

const char remedy[] =
    "procentni odchylky od kalibrovanych hodnot blizkych 0 jsou obrovske; odchylku v % rozpeti P5-P95 "
    "kalibrovanych hodnot dava volba --odchylka rozpeti";

}  // namespace

std::string parameter_warning(int parameter, const parameter_spread& spread, const column_names& names) {
    const std::string name = parameter_label(names, parameter);
    if (spread.changes_sign())
        return printf_text("parametr %s meni znamenko (od %g do %g): %s", name.c_str(), spread.minimum, spread.maximum,
                           remedy);
    if (spread.comes_near_zero())
        return printf_text("parametr %s ma hodnoty blizke 0 (nejmensi |hodnota| %g je pod 1 %% rozpeti P5-P95 %g): %s",
                           name.c_str(), spread.smallest_magnitude, spread.spread, remedy);
    return "";
}

std::string parameter_warning_lines(const std::vector<parameter_spread>& spreads, const column_names& names) {
    std::string lines;
    for (std::size_t p = 0; p < spreads.size(); ++p) {
        const std::string warning = parameter_warning(static_cast<int>(p) + 1, spreads[p], names);
        if (!warning.empty())
            lines += std::string("varovani: soubor ") + folder_paths::parameter_table.name + ": " + warning + "\n";
    }
    return lines;
}
