#include "ranking/gauged_catchments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "data/catchment_table_file.h"
#include "data/column_names.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

catchment_table read_gauged_table(const input_path& input) {
    return parse_catchment_table(read_input_or_stop(input.path, evaluation_message::file_missing), input.name);
}

namespace {

std::string name_note(const catchment_table& descriptors, int column) {
    if (descriptors.names.empty()) return "";
    return " (" + quoted_value(descriptors.names[static_cast<std::size_t>(column) - 1]) + ")";
}

void check_coordinate(const catchment_table& descriptors, int line, int column, const char* kind, double value,
                      int bound) {
    if (!(value < -bound || value > bound)) return;
    std::string text;
    append_shortest(text, value);
    stop_without_pause(stop_message::coordinate_out_of_range, folder_paths::descriptor_table.path, line, column,
                       name_note(descriptors, column).c_str(), kind, text.c_str(), bound, bound);
}

double spread(const std::vector<double>& values) {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return high >= low ? high - low : 0.0;
}

bool latitudes_look_like_longitudes(const std::vector<double>& latitude, const std::vector<double>& longitude) {
    std::size_t finite = 0;
    std::size_t beyond = 0;
    for (const double value : latitude) {
        if (!std::isfinite(value)) continue;
        ++finite;
        if (std::abs(value) > 60.0) ++beyond;
    }
    for (const double value : longitude)
        if (std::abs(value) > 90.0) return false;
    return 2 * beyond > finite && spread(latitude) > spread(longitude);
}

}  // namespace

void take_coordinates(const catchment_table& descriptors, const column_list& given, gauged_catchments& gauged) {
    const char* const descriptor_path = folder_paths::descriptor_table.path;
    const std::vector<int> resolved = columns_of_list(given, descriptors.names, "--souradnice", descriptor_path);
    const coordinate_columns columns{resolved[0], resolved[1]};
    for (const int column : {columns.latitude, columns.longitude})
        if (column > descriptors.value_count())
            stop_without_pause(stop_message::column_outside_table, "--souradnice", column, descriptor_path,
                               descriptors.value_count());
    std::unordered_map<double, int> row_of_id;
    for (int r = 0; r < descriptors.rows; ++r) row_of_id.emplace(descriptors.id(r), r);
    for (int r = 0; r < gauged.parameters.rows; ++r) {
        const auto found = row_of_id.find(gauged.parameters.id(r));
        if (found == row_of_id.end())
            stop_without_pause(evaluation_message::catchment_missing, descriptor_path,
                               fixed_text(gauged.parameters.id(r), 0).c_str(), folder_paths::parameter_table.path);
        const const_catchment_row row = descriptors.row(found->second);
        const double latitude = row[static_cast<std::size_t>(columns.latitude)];
        const double longitude = row[static_cast<std::size_t>(columns.longitude)];
        const int line = descriptors.lines.empty() ? 0 : descriptors.lines[static_cast<std::size_t>(found->second)];
        check_coordinate(descriptors, line, columns.latitude, "sirka", latitude, 90);
        check_coordinate(descriptors, line, columns.longitude, "delka", longitude, 180);
        gauged.latitude.push_back(latitude);
        gauged.longitude.push_back(longitude);
    }
    if (latitudes_look_like_longitudes(gauged.latitude, gauged.longitude))
        gauged.coordinate_warning =
            printf_text(warning_message::file_start, descriptor_path) +
            printf_text(warning_message::coordinates_swapped, columns.latitude,
                        name_note(descriptors, columns.latitude).c_str(), columns.longitude,
                        name_note(descriptors, columns.longitude).c_str());
}

std::optional<catchment_table> gauged_table_if_readable(const input_path& input) {
    const input_file file = read_input_file(input.path);
    if (file.status != input_status::read) return std::nullopt;
    return try_parse_catchment_table(file.text);
}

int parameter_row_of(const parameter_lookup& lookup, double id, const std::string& results_path) {
    const auto found = lookup.row_of_id.find(id);
    if (found == lookup.row_of_id.end())
        stop_without_pause(evaluation_message::catchment_missing, folder_paths::parameter_table.path,
                           fixed_text(id, 0).c_str(), results_path.c_str());
    return found->second;
}
